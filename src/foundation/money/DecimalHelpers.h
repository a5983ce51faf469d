#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>
#include <concepts>

// Helpers on decimal numbers and on plain numbers (integers and doubles).
namespace foundation {

// Rounded toward negative infinity at two places: 12.349 -> 12.34, -12.341 -> -12.35.
platform::Decimal roundDown(const platform::Decimal& number);
// The number without its sign; NaN stays NaN.
platform::Decimal absoluteValue(const platform::Decimal& number);
// The number times minus one; NaN stays NaN.
platform::Decimal negate(const platform::Decimal& number);
// "0" for NaN, otherwise the plain text (12.50 -> "12.5").
QString currencyString(const platform::Decimal& number);

// The number's own text read as a decimal and rounded plain at two places
// (0.125 -> 0.13). A double's text is its shortest round-trip form.
platform::Decimal decimalNumber(double number);
platform::Decimal decimalNumber(long long number);
platform::Decimal decimalNumber(unsigned long long number);
platform::Decimal decimalNumber(const platform::Decimal& number);
template <std::integral T>
platform::Decimal decimalNumber(T number)
{
    if constexpr (std::is_signed_v<T>)
        return decimalNumber(static_cast<long long>(number));
    else
        return decimalNumber(static_cast<unsigned long long>(number));
}

// The double printed with six decimals and read back: 12.3456789 -> 12.345679, 1/3 -> 0.333333.
platform::Decimal toDecimalNumber(double number);

// Two places at most, no trailing zeros, from the double value; the style is ignored.
QString stringFromNumberWithStyle(double number, int style);
QString decimalStringValue(double number);
QString decimalCurrencyStringValue(double number);
// The same for a decimal, through its double value.
QString decimalStringValue(const platform::Decimal& number);
QString decimalCurrencyStringValue(const platform::Decimal& number);

// Rounds with the given mode at scale n (the same as VQDecimalPlaceControl's).
platform::Decimal notRounding(const platform::Decimal& value, platform::Decimal::RoundingMode roundingMode,
                              int afterPoint);

} // namespace foundation
