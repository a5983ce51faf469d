#include "promotion/VQPromotionCashBackBundle.h"

#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QStringList>

QString VQPromotionCashBackBundle::description() const
{
    QStringList parts{QStringLiteral("VQPromotionCashBackBundle"), backAmount.stringValue(),
                      QString::number(multiple)};
    for (const auto& item : items)
        parts.append(QStringLiteral("%1 x %2").arg(item->productName).arg(item->quantity));
    return parts.join(QLatin1Char(' '));
}

namespace {

const platform::Decimal kBackHundred(100);

platform::Decimal backSixDecimals(const platform::Decimal& value)
{
    return foundation::toDecimalNumber(value.doubleValue());
}

platform::Decimal backValueOr(const platform::Decimal& value, const platform::Decimal& fallback)
{
    return value.isNaN() ? fallback : value;
}

} // namespace

void VQPromotionResult::applyCashBackBundle()
{
    for (const auto& bundle : cashBackBundles)
        computeCashBackBundle(*bundle);
}

void VQPromotionResult::computeCashBackBundle(const VQPromotionCashBackBundle& bundle)
{
    Items copies;
    copies.reserve(bundle.items.size());
    for (const auto& line : bundle.items) {
        auto copy = line->copy();
        copy->promotionRuleUid = bundle.ruleUid;
        copy->promotionUid = bundle.promotionUid;
        copy->isDiscount = false;
        // The line's discounts compound: each detail's rate applies to what the last left.
        platform::Decimal rate = kBackHundred;
        for (const auto& detail : copy->discountDetails)
            rate = backValueOr(detail->discountRate, kBackHundred) * backSixDecimals(rate / kBackHundred);
        copy->discount = rate;
        copy->netAmount = calcItemAmount(*copy);
        if (bundle.enjoyCustomerDiscount) {
            // Priced from the detail amounts, so the member and cash-back amounts add up exactly.
            platform::Decimal unit = backValueOr(copy->productSellingPrice, platform::Decimal::zero());
            platform::Decimal again = kBackHundred;
            for (const auto& detail : copy->discountDetails) {
                unit = unit - backValueOr(detail->discountAmount, platform::Decimal::zero());
                again = backValueOr(detail->discountRate, kBackHundred) * backSixDecimals(again) / kBackHundred;
            }
            copy->discount = again;
            copy->netAmount = unit * foundation::toDecimalNumber(copy->quantity);
        }
        copies.append(copy);
    }
    appliedItems.append(copies);
}
