#include "payment/screens/VQNThirdPartyPayOperationController.h"

#include <QLabel>
#include <QWidget>

VQNThirdPartyPayOperationController::VQNThirdPartyPayOperationController(QObject* parent)
    : VQViewController(parent)
{
}

VQNThirdPartyPayOperationController::~VQNThirdPartyPayOperationController() = default;

void VQNThirdPartyPayOperationController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNThirdPartyPayOperationView"));
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(QStringLiteral("扫码支付"), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
