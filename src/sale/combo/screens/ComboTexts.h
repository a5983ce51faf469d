#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

namespace combotexts {

// The localised text.
QString localized(const char* text);
// An amount rounded half up to two decimals without trailing zeros (12.50 ->
// "12.5", 12.00 -> "12"), from the decimal itself so large prices stay exact.
QString priceText(const platform::Decimal& price);
// An untitled alert with the localised message and one "OK".
void alert(const QString& message);

} // namespace combotexts
