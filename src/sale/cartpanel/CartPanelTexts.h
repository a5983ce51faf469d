#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

// The number texts of the cart panels, independent of the environment's locale.
namespace cartpanel {

// A money or decimal figure: rounded half up to 2 places, no trailing zeros,
// "0" for a value that is not a number (12.50 -> "12.5", 0.456 -> "0.46").
QString decimalText(const platform::Decimal& value);
// A quantity held as a double, at most 2 places, no trailing zeros (2.50 -> "2.5").
QString quantityText(double value);
// A double printed with six decimals, as usage figures and decimal conversions
// of quantities take it ("%lf": 3 -> "3.000000").
QString sixDecimalsText(double value);
// A quantity as a decimal through its six-decimal text, so that the sums of
// the panel work on the digits a person sees.
platform::Decimal quantityDecimal(double value);

} // namespace cartpanel
