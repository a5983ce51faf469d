#include "ui/popups/VQInputMakrRemarksController.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/TextField.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace vqinputmakrremarkscontroller_detail {

const char* const StyleSheet = R"(
#VQInputMakrRemarksController { background: #ffffff; border-radius: 8px; }
#titleLabel { color: #333333; font-size: 22px; font-weight: bold; }
#markTitleLabel, #remarksTitleLabel { color: #666666; font-size: 18px; }
#lineView { background: #cccccc; }
#closeButton { border: none; background: transparent; color: #999999; font-size: 28px; min-height: 0; padding: 0; }
#okButton { background: #fb3e3f; border: none; border-radius: 4px; color: #ffffff; font-size: 20px; }
#okButton:pressed { background: #d93233; }
QLineEdit, QPlainTextEdit { font-size: 18px; }
)";

QWidget* section(QWidget* parent, const QString& name, int y, int height)
{
    auto* view = new QWidget(parent);
    view->setObjectName(name);
    view->setGeometry(0, y, VQInputMakrRemarksController::DesignWidth, height);
    return view;
}

} // namespace vqinputmakrremarkscontroller_detail

VQInputMakrRemarksController::VQInputMakrRemarksController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQInputMakrRemarksController::~VQInputMakrRemarksController() = default;

void VQInputMakrRemarksController::loadView()
{
    using vqinputmakrremarkscontroller_detail::section;
    // What the interface file lays out, top to bottom: header, plate section,
    // separator, remarks section, footer.
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQInputMakrRemarksController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QLatin1String(vqinputmakrremarkscontroller_detail::StyleSheet));
    root->resize(DesignWidth, DesignHeight);
    const int inner = DesignWidth - 60;

    topView_ = section(root, QStringLiteral("topView"), 0, TopHeight);
    titleLabel_ = new QLabel(topView_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(60, 12, DesignWidth - 120, 40);
    closeButton_ = new QPushButton(QStringLiteral("×"), topView_);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(DesignWidth - 56, 10, 44, 44);
    closeButton_->setFocusPolicy(Qt::NoFocus);

    markView_ = section(root, QStringLiteral("markView"), TopHeight, MarkHeight);
    markTitleLabel_ = new QLabel(markView_);
    markTitleLabel_->setObjectName(QStringLiteral("markTitleLabel"));
    markTitleLabel_->setGeometry(30, 4, inner, 28);
    markTextField_ = new platform::ui::TextField(markView_);
    markTextField_->setObjectName(QStringLiteral("markTextField"));
    markTextField_->setGeometry(30, 36, inner, 44);

    lineView_ = section(root, QStringLiteral("lineView"), TopHeight + MarkHeight, LineHeight);
    lineView_->setAttribute(Qt::WA_StyledBackground);

    remarksView_ = section(root, QStringLiteral("remarksView"), TopHeight + MarkHeight + LineHeight, RemarksHeight);
    remarksTitleLabel_ = new QLabel(remarksView_);
    remarksTitleLabel_->setObjectName(QStringLiteral("remarksTitleLabel"));
    remarksTitleLabel_->setGeometry(30, 8, inner, 28);
    remarksTextView_ = new QPlainTextEdit(remarksView_);
    remarksTextView_->setObjectName(QStringLiteral("remarksTextView"));
    remarksTextView_->setGeometry(30, 40, inner, RemarksHeight - 50);

    bottomView_ = section(root, QStringLiteral("bottomView"), DesignHeight - BottomHeight, BottomHeight);
    okButton_ = new QPushButton(bottomView_);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(30, 12, inner, 56);
    okButton_->setFocusPolicy(Qt::NoFocus);

    setView(root);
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
