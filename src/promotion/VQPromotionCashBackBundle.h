#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;

// One use of a cash-back promotion in a run: the amount required and given
// back, how many times, and the copies of the qualifying lines it prices,
// each carrying its "PROMOTION_CASH_BACK" detail (money back per unit, paid
// share after it).
class VQPromotionCashBackBundle : public VQObject {
public:
    std::int64_t promotionUid = 0;
    std::int64_t ruleUid = 0;
    platform::Decimal requireAmount;
    platform::Decimal backAmount; // the back amount times the multiple, at most the qualifying total
    QList<std::shared_ptr<VQItem>> items;
    bool enjoyCustomerDiscount = false;
    std::int32_t multiple = 0;

    QString description() const;
};
