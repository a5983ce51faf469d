#include "promotion/VQPromotionGiftBundle.h"

#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

#include <QStringList>

QString VQPromotionGiftBundle::description() const
{
    QStringList parts{QStringLiteral("VQPromotionGiftBundle")};
    for (const auto& item : requireItems)
        parts.append(QStringLiteral("require %1 x %2").arg(item->productName).arg(item->quantity));
    for (const auto& item : giftItems)
        parts.append(QStringLiteral("gift %1 x %2").arg(item->productName).arg(item->quantity));
    return parts.join(QLatin1Char(' '));
}

void VQPromotionResult::applyGiftBundles(const QList<std::shared_ptr<VQPromotionGiftBundle>>& bundles)
{
    if (bundles.isEmpty())
        return;
    const platform::Decimal hundred(100);
    Items required;
    Items gifts;
    for (const auto& bundle : bundles) {
        for (const auto& line : bundle->requireItems) {
            // The rates of the line's details (a member discount, say) chained.
            platform::Decimal rate = hundred;
            for (const auto& detail : line->discountDetails) {
                if (detail)
                    rate = rate * foundation::toDecimalNumber(detail->discountRate.doubleValue() / 100.0);
            }
            line->discount = rate;
            line->promotionRuleUid = bundle->ruleUid;
            line->promotionUid = bundle->promotionUid;
            line->isDiscount = false;
            required.append(line->copy());
        }
        for (const auto& line : bundle->giftItems) {
            line->discount = platform::Decimal::zero();
            line->promotionRuleUid = bundle->ruleUid;
            line->promotionUid = bundle->promotionUid;
            line->netAmount = platform::Decimal::zero();
            line->isDiscount = false;
            gifts.append(line->copy());
        }
    }
    for (const auto& piece : VQPromotionUtil::filterItemsForPromotion(required, originalItems)) {
        piece->netAmount = calcItemAmount(*piece);
        appliedItems.append(piece);
    }
    for (const auto& piece : VQPromotionUtil::filterItemsForPromotion(gifts, originalItems)) {
        piece->netAmount = platform::Decimal::zero();
        appliedItems.append(piece);
    }
}
