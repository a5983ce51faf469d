#pragma once

#include "core/database/VQObject.h"

#include <cstdint>

// What the cash-back processor derived for one cash-back row in one promotion
// run; in memory only.
class VQPromotionCashBackExtension : public VQObject {
public:
    std::int64_t promotionUid = 0;
    std::int64_t ruleUid = 0;
    bool enjoyCustomerDiscount = false;
    // The smaller of the row's stacking limit and the rule check's coupon count.
    std::int32_t fitCouponQuantity = 0;
};
