#include "members/screens/VQNMemberInputPasswordController.h"

#include <QLabel>
#include <QWidget>

VQNMemberInputPasswordController::VQNMemberInputPasswordController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMemberInputPasswordController::~VQNMemberInputPasswordController() = default;

void VQNMemberInputPasswordController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNMemberInputPasswordView"));
    view->resize(400, 240);
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(QStringLiteral("会员密码"), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
