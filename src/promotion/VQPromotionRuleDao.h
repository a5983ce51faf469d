#pragma once

#include "promotion/VQPromotionRule.h"

#include <memory>

// Reads the local promotion rules.
class VQPromotionRuleDao {
public:
    // The first enabled rule bound to that coupon template, or nullptr.
    static std::shared_ptr<VQPromotionRule> findByPromotionCouponUid(std::int64_t couponUid);
};
