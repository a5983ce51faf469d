#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <memory>

class VQItem;

// One line that gets the plain member discount of the sale's member: a copy
// of the line carrying the "CUSTOMER_DISCOUNT" mark and detail, and the rate
// it is priced at (100 = none).
class VQPromotionMemberBundle : public VQObject {
public:
    std::shared_ptr<VQItem> item;
    platform::Decimal discount = platform::Decimal::notANumber();

    // Class name, product name and rate, for logs.
    QString description() const;
};
