#pragma once

#include "promotion/VQPromotionCoupon.h"

#include <memory>

// Reads the local coupon templates.
class VQPromotionCouponDao {
public:
    // The template of that uid, enabled or not; nullptr when there is none.
    static std::shared_ptr<VQPromotionCoupon> findByCouponUid(std::int64_t uid);
};
