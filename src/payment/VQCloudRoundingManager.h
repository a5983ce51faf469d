#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// Money texts of printed documents: two decimals at most, trailing zeros of
// the fraction dropped (12.50 prints 12.5, 12.00 prints 12).
//
// The overseas edition rounds odd change by the store's cloud setting; that
// setting is not on the device yet, so every edition prints the domestic form.
class VQCloudRoundingManager {
public:
    // Rounded plain (halves away from zero) on the decimal value; NaN prints "0".
    static QString stringCloudRoundingByDecimalNumber(const platform::Decimal& number);
    // From the double value, for quantities and amounts kept as doubles.
    static QString stringCloudRoundingByDouble(double number);

    VQCloudRoundingManager() = delete;
};
