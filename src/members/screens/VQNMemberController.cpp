#include "members/screens/VQNMemberController.h"

#include "members/VQMember.h"

#include <QLabel>
#include <QWidget>

VQNMemberController::VQNMemberController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMemberController::~VQNMemberController() = default;

void VQNMemberController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNMemberView"));
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(member ? member->name : QString(), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
