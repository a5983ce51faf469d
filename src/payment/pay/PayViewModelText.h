#pragma once

#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/decimal/Decimal.h"

#include <QString>

// Texts and numbers shared by the pay screen view model's files.
namespace payviewmodel {

inline QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

// Two places, plain rounding, no trailing zeros: 12.50 -> "12.5", 3 -> "3".
inline QString twoPlaces(const platform::Decimal& value)
{
    if (value.isNaN())
        return QStringLiteral("0");
    return VQDecimalPlaceControl::notRounding(value, 2).stringValue();
}

// The plain decimal text; NaN shows as "0".
inline QString plain(const platform::Decimal& value)
{
    return value.isNaN() ? QStringLiteral("0") : value.stringValue();
}

// A typed amount: read without locale; anything that is not a number is 0.
inline platform::Decimal amountOf(const QString& text)
{
    const platform::Decimal value = platform::Decimal::fromString(text.trimmed());
    return value.isNaN() ? platform::Decimal(0) : value;
}

// NaN (an unset amount) counts as 0 in sums.
inline platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal(0) : value;
}

inline const QString kCash = QStringLiteral("现金");
inline const QString kDebit = QStringLiteral("储值卡");
inline const QString kPassCard = QStringLiteral("次卡");

} // namespace payviewmodel
