#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;

// One redemption granted in a run: the required amount the sale reached, what
// the redeemed units cost together and the redeemed lines (copies of pool
// lines with the redeemed quantities and the redemption detail).
class VQPromotionRedemptionBundle : public VQObject {
public:
    platform::Decimal requireAmount;
    platform::Decimal redemptionAmount;
    QList<std::shared_ptr<VQItem>> redemptionItems;
    std::int64_t promotionUid = 0; // the redemption group or old-form row
    std::int64_t ruleUid = 0;
    bool enjoyCustomerDiscount = false;

    QString description() const;
};
