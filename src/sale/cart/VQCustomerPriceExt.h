#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>

#include <cstdint>

// A member's price for one unit of a product, with the minimum and base
// quantity of the price row it comes from (0 and 1 when from no row).
class VQCustomerPriceExt : public VQObject {
public:
    std::int64_t productUid = 0;
    platform::Decimal price = platform::Decimal::notANumber(); // none until set
    platform::Decimal minQuantity;
    platform::Decimal baseQuantity = platform::Decimal::one();

    QJsonObject toJsonObject() const override;
};
