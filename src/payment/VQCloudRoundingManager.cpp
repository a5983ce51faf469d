#include "payment/VQCloudRoundingManager.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQLocalization.h"

#include <memory>

namespace vqcloudroundingmanager_detail {

// Simplified Chinese ("zh-Hans...", "zh-CN") as the first preferred language
// is the home edition; every other language is overseas.
bool isOverseasEdition()
{
    const QString language = VQLocalization::getCurrentLanguage();
    return !(language.contains(QLatin1String("zh-Hans")) || language == QLatin1String("zh-CN")
             || language.startsWith(QLatin1String("zh-CN-")));
}

struct Rule {
    int scale;
    platform::Decimal::RoundingMode mode;
    int minimumDecimals;
};

Rule ruleOf(const VQUserOption* option)
{
    using Mode = platform::Decimal::RoundingMode;
    if (option) {
        if (option->balanceRoundingYuan != 0)
            return {0, Mode::Plain, 0};
        if (option->balanceRoundingJiao != 0)
            return {1, Mode::Plain, 1};
        if (option->balanceRoundingFen != 0)
            return {2, Mode::Plain, 2};
        if (option->balanceWipeZeroJiao != 0)
            return {0, Mode::Down, 1};
        if (option->balanceWipeZeroFen != 0)
            return {1, Mode::Down, 2};
    }
    return {0, Mode::Down, 0};
}

} // namespace vqcloudroundingmanager_detail

QString VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(const platform::Decimal& number)
{
    if (vqcloudroundingmanager_detail::isOverseasEdition())
        return stringByManageOddmentInCloud(number);
    return VQDecimalPlaceControl::stringFromDecimalNumber(number, 2);
}

QString VQCloudRoundingManager::stringCloudRoundingByDouble(double number)
{
    if (vqcloudroundingmanager_detail::isOverseasEdition())
        return stringByManageOddmentInCloud(platform::Decimal::fromString(VQDecimalPlaceControl::newDouble(number, 6)));
    return VQDecimalPlaceControl::stringFromDouble(number, 2);
}

QString VQCloudRoundingManager::stringByManageOddmentInCloud(const platform::Decimal& number)
{
    const std::shared_ptr<VQUserOption> option = VQAppContext::getUserOption();
    const auto rule = vqcloudroundingmanager_detail::ruleOf(option.get());
    const platform::Decimal rounded = number.rounded(rule.scale, rule.mode);
    const QString text = rounded.isNaN() ? QStringLiteral("0") : rounded.stringValue();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (decimals < rule.minimumDecimals)
        return VQDecimalPlaceControl::newDouble(text.toDouble(), rule.minimumDecimals);
    return text;
}
