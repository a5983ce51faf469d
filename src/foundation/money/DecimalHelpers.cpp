#include "foundation/money/DecimalHelpers.h"

#include "foundation/money/VQCurrencyDecimalBehavior.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "platform/decimal/DecimalBehavior.h"


using platform::Decimal;
using platform::DecimalBehavior;

namespace foundation {

Decimal roundDown(const Decimal& number)
{
    static const DecimalBehavior behavior(Decimal::RoundingMode::Down, 2, false, false, false, true);
    return number.add(Decimal(), behavior);
}

Decimal absoluteValue(const Decimal& number)
{
    return number.compare(Decimal()) < 0 ? negate(number) : number;
}

Decimal negate(const Decimal& number)
{
    return number.multiply(Decimal(-1));
}

QString currencyString(const Decimal& number)
{
    return number.isNaN() ? QStringLiteral("0") : number.stringValue();
}

Decimal decimalNumber(double number)
{
    return Decimal::fromDouble(number).rounded(VQCurrencyDecimalBehavior::sharedInstance());
}

Decimal decimalNumber(long long number)
{
    return Decimal(number).rounded(VQCurrencyDecimalBehavior::sharedInstance());
}

Decimal decimalNumber(unsigned long long number)
{
    return Decimal(number).rounded(VQCurrencyDecimalBehavior::sharedInstance());
}

Decimal decimalNumber(const Decimal& number)
{
    return number.rounded(VQCurrencyDecimalBehavior::sharedInstance());
}

Decimal toDecimalNumber(double number)
{
    return Decimal::fromString(VQDecimalPlaceControl::newDouble(number, 6));
}

QString stringFromNumberWithStyle(double number, int /*style*/)
{
    return VQDecimalPlaceControl::stringFromDouble(number, 2);
}

QString decimalStringValue(double number)
{
    return stringFromNumberWithStyle(number, 0);
}

QString decimalCurrencyStringValue(double number)
{
    return stringFromNumberWithStyle(number, 2);
}

QString decimalStringValue(const Decimal& number)
{
    return decimalStringValue(number.doubleValue());
}

QString decimalCurrencyStringValue(const Decimal& number)
{
    return decimalCurrencyStringValue(number.doubleValue());
}

Decimal notRounding(const Decimal& value, Decimal::RoundingMode roundingMode, int afterPoint)
{
    return VQDecimalPlaceControl::notRounding(value, roundingMode, afterPoint);
}

} // namespace foundation
