#include "promotion/VQPromotionRedemptionBundle.h"

#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QStringList>

#include <cmath>

QString VQPromotionRedemptionBundle::description() const
{
    QStringList parts{QStringLiteral("VQPromotionRedemptionBundle"), redemptionAmount.stringValue()};
    for (const auto& item : redemptionItems)
        parts.append(QStringLiteral("%1 x %2").arg(item->productName).arg(item->quantity));
    return parts.join(QLatin1Char(' '));
}

namespace {

const platform::Decimal kRedeemHundred(100);

platform::Decimal redeemPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

} // namespace

void VQPromotionResult::applyRedemptionBundles(const QList<std::shared_ptr<VQPromotionRedemptionBundle>>& bundles)
{
    for (const auto& bundle : bundles) {
        // The bundle's own lines stay as made: a copy of the result applies the same bundle.
        Items given;
        for (const auto& line : bundle->redemptionItems)
            given.append(line->copy());
        const Items lines = VQPromotionUtil::filterItemsForPromotion(given, originalItems);
        if (lines.isEmpty())
            continue;
        platform::Decimal total;
        double units = 0;
        for (const auto& line : lines) {
            total = total + redeemPriceOf(*line) * foundation::toDecimalNumber(line->quantity);
            units = std::trunc(units + line->quantity);
        }
        if (units == 0)
            continue;
        const platform::Decimal amount = bundle->redemptionAmount.isNaN() ? platform::Decimal::zero()
                                                                          : bundle->redemptionAmount;
        const platform::Decimal rate = total.isZero() ? kRedeemHundred : amount * kRedeemHundred / total;
        for (const auto& line : lines) {
            // Products that sell for nothing share the redemption amount per unit.
            if (total.isZero())
                line->productSellingPrice = amount / foundation::toDecimalNumber(units);
            line->discount = rate;
            line->promotionRuleUid = bundle->ruleUid;
            line->promotionUid = bundle->promotionUid;
            line->netAmount = calcItemAmount(*line);
            line->isDiscount = false;
            if (!bundle->enjoyCustomerDiscount)
                continue;
            // The member discount and the redemption share the line's discount.
            platform::Decimal paid = line->discount;
            platform::Decimal memberAmount;
            for (const auto& detail : line->discountDetails) {
                if (detail->discountType != QLatin1String("CUSTOMER_DISCOUNT"))
                    continue;
                const platform::Decimal memberRate = foundation::toDecimalNumber(detail->discountRate.doubleValue());
                if (!memberRate.isZero())
                    paid = paid / memberRate * kRedeemHundred;
                memberAmount = detail->discountAmount;
            }
            const platform::Decimal quantity = foundation::toDecimalNumber(line->quantity);
            for (const auto& detail : line->discountDetails) {
                if (detail->discountType != QLatin1String("PROMOTION_PRODUCT_REDEMPTION"))
                    continue;
                detail->discountRate = paid;
                detail->discountAmount = redeemPriceOf(*line) - line->netAmount / quantity - memberAmount;
            }
        }
        appliedItems.append(lines);
    }
}
