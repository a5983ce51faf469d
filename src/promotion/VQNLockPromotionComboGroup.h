#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;

// A combo the cashier put into the cart as one piece (a locked group): its
// combo group, the batch uid its lines carry, how many were ordered and its lines.
class VQNLockPromotionComboGroup : public VQObject {
public:
    std::int64_t comboGroupUid = 0;
    std::int64_t groupBatchUid = 0;
    std::int64_t multiple = 0;
    QList<std::shared_ptr<VQItem>> items; // quantities already multiplied by `multiple`
    platform::Decimal comboPrice = platform::Decimal::notANumber();
    bool isValidated = false;

    // A copy whose lines are copies too.
    std::shared_ptr<VQNLockPromotionComboGroup> copy() const;
};
