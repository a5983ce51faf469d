#include "members/screens/VQNViewCouponController.h"

#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"

#include <QLabel>
#include <QWidget>

VQNViewCouponController::VQNViewCouponController(QObject* parent)
    : VQViewController(parent)
{
}

VQNViewCouponController::~VQNViewCouponController() = default;

void VQNViewCouponController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNViewCouponView"));
    view->setStyleSheet(QStringLiteral("background:white"));
    auto* title = new QLabel(QStringLiteral("优惠券"), view);
    title->setGeometry(20, 10, 300, 40);
    setView(view);
}
