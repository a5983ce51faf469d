#include "ui/popups/VQInputMakrRemarksController.h"

#include "core/screens/RemarksPopupSkeleton.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/TextField.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>


VQInputMakrRemarksController::VQInputMakrRemarksController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQInputMakrRemarksController::~VQInputMakrRemarksController() = default;

void VQInputMakrRemarksController::loadView()
{
    // What the interface file lays out, top to bottom: header, plate section,
    // separator, remarks section, footer.
    const RemarksPopupSkeleton views = RemarksPopupSkeleton::make(
        {QStringLiteral("VQInputMakrRemarksController"), DesignWidth, DesignHeight, TopHeight, MarkHeight, LineHeight,
         RemarksHeight, BottomHeight, 30});
    topView_ = views.topView;
    titleLabel_ = views.titleLabel;
    closeButton_ = views.closeButton;
    markView_ = views.markView;
    markTitleLabel_ = views.markTitleLabel;
    markTextField_ = views.markTextField;
    lineView_ = views.lineView;
    remarksView_ = views.remarksView;
    remarksTitleLabel_ = views.remarksTitleLabel;
    remarksTextView_ = views.remarksTextView;
    bottomView_ = views.bottomView;
    okButton_ = views.okButton;
    setView(views.root);
}

void VQInputMakrRemarksController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    localizationString();
    initBind();
    initUI();
    initData();
}

void VQInputMakrRemarksController::localizationString()
{
    QString title;
    switch (inputMakrRemarksType) {
    case MarkAndRemarks:
        title = QStringLiteral("输入牌号和备注");
        break;
    case MarkOnly:
        title = QStringLiteral("输入牌号");
        break;
    case RemarksOnly:
        title = QStringLiteral("输入备注");
        break;
    default:
        break;
    }
    titleLabel_->setText(title.isEmpty() ? QString() : VQInternationalControl::localizedText(title));
    markTitleLabel_->setText(VQInternationalControl::localizedText(QStringLiteral("您的牌号")));
    remarksTitleLabel_->setText(VQInternationalControl::localizedText(QStringLiteral("输入备注")));
    okButton_->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
}

void VQInputMakrRemarksController::initBind()
{
    // Copies: the owner removes the popup inside its callback.
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (CancelBlock block = cancelBlock)
            block();
    });
    connect(okButton_, &QPushButton::clicked, this, [this] { ok(); });
}

void VQInputMakrRemarksController::initUI()
{
    if (inputMakrRemarksType != MarkOnly && inputMakrRemarksType != RemarksOnly)
        return;
    QWidget* root = view();
    QWidget* shown = inputMakrRemarksType == MarkOnly ? markView_.data() : remarksView_.data();
    QWidget* hidden = inputMakrRemarksType == MarkOnly ? remarksView_.data() : markView_.data();
    const int w = root->width();
    const int t = topView_->height();
    const int s = shown->height();
    const int d = hidden->height() + lineView_->height();

    hidden->hide();
    lineView_->hide();
    // The shown section right under the header, the footer right under it.
    shown->move((w - shown->width()) / 2, t);
    bottomView_->move((w - bottomView_->width()) / 2, t + s);
    root->setGeometry(root->x(), root->y(), w, root->height() - d);
}

void VQInputMakrRemarksController::initData()
{
    markTextField_->setText(mark);
    remarksTextView_->setPlainText(remarks);
    // Typing goes on after the preset text.
    remarksTextView_->moveCursor(QTextCursor::End);
}

void VQInputMakrRemarksController::setFirstResponder()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    switch (inputMakrRemarksType) {
    case MarkAndRemarks:
    case MarkOnly:
        markTextField_->becomeFirstResponder();
        break;
    case RemarksOnly:
        remarksTextView_->setFocus();
        break;
    default:
        break;
    }
}

void VQInputMakrRemarksController::ok()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    if (OkBlock block = okBlock)
        block(inputMakrRemarksType, markTextField_->text(), remarksTextView_->toPlainText());
}

QWidget* VQInputMakrRemarksController::topView() const { return topView_; }
QLabel* VQInputMakrRemarksController::titleLabel() const { return titleLabel_; }
QPushButton* VQInputMakrRemarksController::closeButton() const { return closeButton_; }
QWidget* VQInputMakrRemarksController::markView() const { return markView_; }
QLabel* VQInputMakrRemarksController::markTitleLabel() const { return markTitleLabel_; }
platform::ui::TextField* VQInputMakrRemarksController::markTextField() const { return markTextField_; }
QWidget* VQInputMakrRemarksController::lineView() const { return lineView_; }
QWidget* VQInputMakrRemarksController::remarksView() const { return remarksView_; }
QLabel* VQInputMakrRemarksController::remarksTitleLabel() const { return remarksTitleLabel_; }
QPlainTextEdit* VQInputMakrRemarksController::remarksTextView() const { return remarksTextView_; }
QWidget* VQInputMakrRemarksController::bottomView() const { return bottomView_; }
QPushButton* VQInputMakrRemarksController::okButton() const { return okButton_; }
