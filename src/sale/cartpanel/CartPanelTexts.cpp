#include "sale/cartpanel/CartPanelTexts.h"

#include "foundation/money/VQDecimalPlaceControl.h"

#include <cmath>

namespace cartpanel {

QString decimalText(const platform::Decimal& value)
{
    if (value.isNaN())
        return QStringLiteral("0");
    const platform::Decimal rounded = value.rounded(2, platform::Decimal::RoundingMode::Plain);
    if (rounded.isZero())
        return QStringLiteral("0");
    QString text = rounded.stringValue();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString quantityText(double value)
{
    return VQDecimalPlaceControl::stringFromDouble(value, 2);
}

QString sixDecimalsText(double value)
{
    return VQDecimalPlaceControl::newDouble(std::isfinite(value) ? value : 0.0, 6);
}

platform::Decimal quantityDecimal(double value)
{
    return platform::Decimal::fromString(sixDecimalsText(value));
}

} // namespace cartpanel
