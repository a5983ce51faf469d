#include "ui/popups/VQNRemarksController.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/KeyboardAppearanceObserver.h"
#include "platform/uikit/StyleClass.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QWidget>

namespace vqnremarkscontroller_detail {

const char* const StyleSheet = R"(
#VQNRemarksController { background: #ffffff; border-radius: 8px; }
#titleLabel { color: #333333; font-size: 22px; font-weight: bold; }
#closeButton { border: none; background: transparent; color: #999999; font-size: 28px; min-height: 0; padding: 0; }
QPlainTextEdit { font-size: 18px; }
QPushButton[styleClass~="VQDarkGoldenrod20PXButton"] {
    background: #b8860b; border: none; border-radius: 4px; color: #ffffff; font-size: 20px;
}
QPushButton[styleClass~="VQDarkGoldenrod20PXButton"]:pressed { background: #9a7009; }
QPushButton[styleClass~="VQRed20PXButton"] {
    background: #fb3e3f; border: none; border-radius: 4px; color: #ffffff; font-size: 20px;
}
QPushButton[styleClass~="VQRed20PXButton"]:pressed { background: #d93233; }
)";

} // namespace vqnremarkscontroller_detail

VQNRemarksController::VQNRemarksController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQNRemarksController::~VQNRemarksController() = default;

void VQNRemarksController::loadView()
{
    // What the interface file lays out.
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQNRemarksController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QLatin1String(vqnremarkscontroller_detail::StyleSheet));
    root->resize(DesignWidth, DesignHeight);

    titleLabel_ = new QLabel(root);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(60, 16, DesignWidth - 120, 40);

    closeButton_ = new QPushButton(QStringLiteral("×"), root);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(DesignWidth - 56, 12, 44, 44);
    closeButton_->setFocusPolicy(Qt::NoFocus);

    textView_ = new QPlainTextEdit(root);
    textView_->setObjectName(QStringLiteral("textView"));
    textView_->setGeometry(30, 72, DesignWidth - 60, 200);

    cancelButton_ = new QPushButton(root);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(30, 300, 215, 56);
    cancelButton_->setFocusPolicy(Qt::NoFocus);

    okButton_ = new QPushButton(root);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(DesignWidth - 30 - 215, 300, 215, 56);
    okButton_->setFocusPolicy(Qt::NoFocus);

    setView(root);
}

void VQNRemarksController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    initUI();
    initBind();
    localization();
}

void VQNRemarksController::initUI()
{
    keyboardObserver_ = new platform::ui::KeyboardAppearanceObserver(
        [this](const platform::Notification&, int showCount) {
            // Later notices of one appearance only report a new keyboard height.
            if (showCount == 1 && !lifted_) {
                lifted_ = true;
                moveBy(-KeyboardLift);
            }
        },
        [this](const platform::Notification&) {
            if (lifted_) {
                lifted_ = false;
                moveBy(KeyboardLift);
            }
        },
        this);
    platform::ui::setStyleClass(cancelButton_, QStringLiteral("VQDarkGoldenrod20PXButton"));
    platform::ui::setStyleClass(okButton_, QStringLiteral("VQRed20PXButton"));
}

void VQNRemarksController::initBind()
{
    // Copies: the owner removes the dialog inside its callback.
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (CloseBlock block = closeBlock_)
            block();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (TextBlock block = cancelBlock_)
            block(textView_->toPlainText());
    });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (TextBlock block = okBlock_)
            block(textView_->toPlainText());
    });
}

void VQNRemarksController::localization()
{
    titleLabel_->setText(VQInternationalControl::localizedText(QStringLiteral("备注")));
    cancelButton_->setText(VQInternationalControl::localizedText(QStringLiteral("取消")));
    okButton_->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
}

void VQNRemarksController::initWithTitle(const QString& title, const QString& cancelButtonTitle,
                                         const QString& okButtonTitle, const QString& remarks, TextBlock okBlock,
                                         TextBlock cancelBlock, CloseBlock closeBlock)
{
    platform::assertMainThread();
    loadViewIfNeeded();
    titleLabel_->setText(title);
    textView_->setPlainText(remarks);
    textView_->moveCursor(QTextCursor::End);
    cancelButton_->setText(cancelButtonTitle);
    okButton_->setText(okButtonTitle);
    okBlock_ = std::move(okBlock);
    cancelBlock_ = std::move(cancelBlock);
    closeBlock_ = std::move(closeBlock);
    textView_->setFocus();
}

void VQNRemarksController::moveBy(int dy)
{
    QWidget* root = viewIfLoaded();
    if (!root)
        return;
    // Relative to where a running move was heading, so that up and down pair exactly.
    QPoint from = root->pos();
    QPoint target = from;
    if (moveAnimation_) {
        target = moveAnimation_->endValue().toPoint();
        moveAnimation_->stop();
        delete moveAnimation_.data();
    }
    target.ry() += dy;
    auto* animation = new QPropertyAnimation(root, "pos", this);
    animation->setDuration(KeyboardMoveMs);
    animation->setStartValue(from);
    animation->setEndValue(target);
    moveAnimation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QLabel* VQNRemarksController::titleLabel() const { return titleLabel_; }
QPushButton* VQNRemarksController::closeButton() const { return closeButton_; }
QPlainTextEdit* VQNRemarksController::textView() const { return textView_; }
QPushButton* VQNRemarksController::cancelButton() const { return cancelButton_; }
QPushButton* VQNRemarksController::okButton() const { return okButton_; }
