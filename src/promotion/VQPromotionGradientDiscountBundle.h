#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;

// One group of lines that reached a tier of a tiered discount. `discount` is
// the share of the list price the group pays (100 for a special-price group,
// whose lines carry their own rate). The bundle owns its lines.
class VQPromotionGradientDiscountBundle : public VQObject {
public:
    QList<std::shared_ptr<VQItem>> items;
    std::int64_t promotionGradientDiscountUid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal discount = platform::Decimal(100);
    platform::Decimal requireAmount = platform::Decimal::notANumber();
    std::int32_t preferentialType = 0; // 0 percentage, 1 deduction, 2 special price
    std::int32_t discountType = 0;
    bool enjoyCustomerDiscount = false;
};
