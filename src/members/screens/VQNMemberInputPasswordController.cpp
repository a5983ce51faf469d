#include "members/screens/VQNMemberInputPasswordController.h"

#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/TextField.h"

#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QString passwordText(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

// The member's payment password as the cloud gave it (a text or a number).
QString memberPassword(const VQMember* member)
{
    if (!member)
        return QString();
    const QJsonValue value = member->jsonData.value(QStringLiteral("password"));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return QString();
}

void notice(const QString& text)
{
    platform::Prompts::shared().toast(text, QString(), platform::Prompts::ToastStyle::Warning, 2);
}

} // namespace

VQNMemberInputPasswordController::VQNMemberInputPasswordController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMemberInputPasswordController::~VQNMemberInputPasswordController() = default;

void VQNMemberInputPasswordController::initViewWithMember(std::shared_ptr<VQMember> value, std::function<void()> cancel,
                                                          std::function<void(const QString&)> okCallback)
{
    member = std::move(value);
    cancelBlock = std::move(cancel);
    okBlock = std::move(okCallback);
}

void VQNMemberInputPasswordController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNMemberInputPasswordView"));
    view->resize(Width, Height);
    view->setStyleSheet(QStringLiteral("#VQNMemberInputPasswordView{background:white}"));
    titleLabel = new QLabel(passwordText("会员支付密码"), view);
    titleLabel->setGeometry(20, 10, 300, 40);
    closeButton = new QPushButton(QStringLiteral("×"), view);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(Width - 50, 10, 40, 40);
    closeButton->setFlat(true);
    passwordTextField = new platform::ui::TextField(view);
    passwordTextField->setObjectName(QStringLiteral("passwordTextField"));
    passwordTextField->setGeometry(20, 80, Width - 40, 44);
    passwordTextField->setEchoMode(QLineEdit::Password);
    passwordTextField->setPlaceholderText(passwordText("请输入密码"));
    okButton = new QPushButton(passwordText("确定"), view);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(20, Height - 70, Width - 40, 50);
    QPointer<VQNMemberInputPasswordController> self(this);
    connect(closeButton, &QPushButton::clicked, this, [self] {
        if (self && self->cancelBlock)
            self->cancelBlock();
    });
    connect(okButton, &QPushButton::clicked, this, [self] {
        if (self)
            self->ok();
    });
    setView(view);
}

void VQNMemberInputPasswordController::ok()
{
    const QString typed = passwordTextField ? passwordTextField->text() : QString();
    if (typed.isEmpty()) {
        notice(passwordText("请输入密码"));
        return;
    }
    const QString expected = memberPassword(member.get());
    // A member without a password cannot confirm one.
    if (expected.isEmpty() || typed != expected) {
        notice(passwordText("会员支付密码错误"));
        return;
    }
    if (okBlock)
        okBlock(typed);
}
