#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

// One selectable pay method as the pay screen offers it. Least form: the
// fields the sale amounts read; the pay-method lists fill the rest.
class VQNUniversalPayMethod {
public:
    std::int64_t type = 0; // 0 built-in, 1 outside payment service, 2 custom, 3 card terminal
    QString name;
    QString payMethod;
    std::int32_t payMethodCode = 0;
    std::int32_t order = 0;
    // The extra-charge rate in percent; NaN or 0 when the method has none.
    platform::Decimal surcharge = platform::Decimal::notANumber();
};
