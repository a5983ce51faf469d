#include "payment/VQCloudRoundingManager.h"

#include "foundation/money/VQDecimalPlaceControl.h"

QString VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(const platform::Decimal& number)
{
    if (number.isNaN())
        return QStringLiteral("0");
    return number.rounded(2, platform::Decimal::RoundingMode::Plain).stringValue();
}

QString VQCloudRoundingManager::stringCloudRoundingByDouble(double number)
{
    return VQDecimalPlaceControl::stringFromDouble(number, 2);
}
