#include "partners/screens/VQZQVCardRechargeViewController.h"

#include <QLabel>
#include <QWidget>

VQZQVCardRechargeViewController::VQZQVCardRechargeViewController(QObject* parent)
    : VQViewController(parent)
{
}

VQZQVCardRechargeViewController::~VQZQVCardRechargeViewController() = default;

void VQZQVCardRechargeViewController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQZQVCardRechargeView"));
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(QStringLiteral("充值"), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
