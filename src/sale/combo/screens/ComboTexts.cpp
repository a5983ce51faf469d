#include "sale/combo/screens/ComboTexts.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

namespace combotexts {

QString localized(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

QString priceText(const platform::Decimal& price)
{
    if (price.isNaN())
        return QStringLiteral("0");
    QString text = foundation::notRounding(price, platform::Decimal::RoundingMode::Plain, 2).stringValue();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

void alert(const QString& message)
{
    platform::Prompts::shared().alert({QString(), message, {{localized("OK")}}}, [](int) {});
}

} // namespace combotexts
