#include "promotion/VQPromotionMemberBundle.h"

#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

QString VQPromotionMemberBundle::description() const
{
    return QStringLiteral("VQPromotionMemberBundle %1 %2")
        .arg(item ? item->productName : QString(), discount.stringValue());
}

void VQPromotionResult::applyMemberBundles(const QList<std::shared_ptr<VQPromotionMemberBundle>>& bundles)
{
    if (bundles.isEmpty())
        return;
    Items lines;
    for (const auto& bundle : bundles) {
        // A copy goes through the filter, which may cut what it is given.
        auto line = bundle->item->copy();
        line->discount = bundle->discount;
        line->promotionRuleUid = 0;
        line->promotionUid = 0;
        line->isDiscount = true;
        lines.append(line);
    }
    const Items pieces = VQPromotionUtil::filterItemsForPromotion(lines, originalItems);
    for (const auto& piece : pieces)
        piece->netAmount = calcItemAmount(*piece);
    appliedItems.append(pieces);
}

platform::Decimal VQPromotionResult::customerDiscount(VQDiscountDetail& detail, const platform::Decimal& amount)
{
    const platform::Decimal hundred(100);
    detail.discountAmount = amount * (hundred - detail.discountRate) / hundred;
    return amount - detail.discountAmount;
}
