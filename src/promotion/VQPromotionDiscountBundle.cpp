#include "promotion/VQPromotionDiscountBundle.h"

#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"

QString VQPromotionDiscountBundle::description() const
{
    return QStringLiteral("VQPromotionDiscountBundle %1 %2")
        .arg(item ? item->productName : QString(), discount.stringValue());
}

void VQPromotionResult::applyDiscountBundles(const QList<std::shared_ptr<VQPromotionDiscountBundle>>& bundles)
{
    if (bundles.isEmpty())
        return;
    Items lines;
    for (const auto& bundle : bundles) {
        auto& line = bundle->item;
        line->discount = bundle->discount;
        line->promotionRuleUid = bundle->ruleUid;
        line->promotionUid = bundle->promotionUid;
        line->isDiscount = false;
        // A copy goes through the filter, which may cut what it is given.
        lines.append(line->copy());
    }
    const Items pieces = VQPromotionUtil::filterItemsForPromotion(lines, originalItems);
    for (const auto& piece : pieces)
        piece->netAmount = calcItemAmount(*piece);
    appliedItems.append(pieces);
}
