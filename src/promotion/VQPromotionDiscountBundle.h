#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>

class VQItem;

// One cart line, with the units it covers, in a product-discount promotion at
// the bundle's rate. The bundle owns its line.
class VQPromotionDiscountBundle : public VQObject {
public:
    std::shared_ptr<VQItem> item;
    platform::Decimal discount = platform::Decimal::notANumber();
    std::int64_t promotionUid = 0; // the discount row
    std::int64_t ruleUid = 0;
    bool enjoyCustomerDiscount = false;
    bool enjoyMaxCouponAmount = false; // the coupon's reduction budget handled it

    QString description() const;
};
