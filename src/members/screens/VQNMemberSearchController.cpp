#include "members/screens/VQNMemberSearchController.h"

#include <QLabel>
#include <QWidget>

VQNMemberSearchController::VQNMemberSearchController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMemberSearchController::~VQNMemberSearchController() = default;

void VQNMemberSearchController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNMemberSearchView"));
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(QStringLiteral("会员"), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
