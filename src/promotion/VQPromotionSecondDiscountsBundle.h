#pragma once

#include "core/database/VQObject.h"

#include <cstdint>
#include <memory>

class VQItem;

// One pairing of a second-product promotion: units paid in full (the
// required line) and as many units at the row's rate (the discounted line).
// The bundle owns both lines.
class VQPromotionSecondDiscountsBundle : public VQObject {
public:
    std::shared_ptr<VQItem> requiredItem;
    std::shared_ptr<VQItem> secondDiscountsItem;
    std::int64_t promotionUid = 0; // the row of the discounted product
    std::int64_t ruleUid = 0;
    std::int64_t groupUid = 0;
    bool enjoyCustomerDiscount = false;
};
