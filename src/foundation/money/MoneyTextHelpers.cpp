#include "foundation/money/MoneyTextHelpers.h"

using platform::Decimal;

namespace foundation {

QString currencySignString(const QString& text)
{
    return VQCurrentLocaleControl::getMoneySign() + text;
}

Decimal getAmount(const QString& text)
{
    QString rest = text;
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    if (!sign.isEmpty())
        rest.remove(sign);
    return Decimal::fromString(rest);
}

Decimal moneyToFormat(const QString& text)
{
    return Decimal::fromString(text).rounded(2, Decimal::RoundingMode::Plain);
}

} // namespace foundation
