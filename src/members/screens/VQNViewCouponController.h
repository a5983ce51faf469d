#pragma once

#include "core/screens/VQViewController.h"

#include <QList>

#include <functional>
#include <memory>

class VQMember;
class VQNLocalCoupon;

// The member's coupon screen as far as the sale screens hand it work: it keeps
// the member, the coupons and the two callbacks and shows only its title.
// validateCouponBlock is raised when a coupon code has been verified,
// useCouponBlock when a coupon is used (the screen comes with the coupon work).
class VQNViewCouponController : public VQViewController {
    Q_OBJECT
public:
    using CouponBlock = std::function<void(const std::shared_ptr<VQNLocalCoupon>& coupon)>;

    explicit VQNViewCouponController(QObject* parent = nullptr);
    ~VQNViewCouponController() override;

    std::shared_ptr<VQMember> member;
    QList<std::shared_ptr<VQNLocalCoupon>> coupons;
    CouponBlock validateCouponBlock;
    CouponBlock useCouponBlock;

protected:
    void loadView() override;
};
