#include "promotion/VQPromotionGradientDiscountBundle.h"

#include "promotion/VQPromotionProcessor.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "members/VQMember.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

void VQPromotionResult::applyGradientDiscountBundles()
{
    if (gradientDiscountBundles.isEmpty())
        return;
    const QString memberCode = QString::fromLatin1(promotioncodes::kMember);
    const QString gradientCode = QString::fromLatin1(promotioncodes::kGradient);
    const VQMember* member = order ? order->member.get() : nullptr;
    Items lines;
    for (const auto& bundle : gradientDiscountBundles) {
        // Copies: a result's copies share its bundles, and a bundle stays as its processor made it.
        for (const auto& own : bundle->items) {
            auto line = own->copy();
            // The rule's uid on both marks: screens group the lines by rule.
            line->promotionRuleUid = bundle->ruleUid;
            line->promotionUid = bundle->ruleUid;
            line->isDiscount = true;
            if (!line->isGradientSpecialProduct)
                line->discount = bundle->discount;
            if (bundle->enjoyCustomerDiscount && member) {
                // Refreshes the member price the line shows; its rate comes from the details.
                if (line->isGradientSpecialProduct)
                    line->getItemCustomerDiscount(*member);
                if (!line->discountTypes.contains(memberCode))
                    line->discountTypes.append(memberCode);
                platform::Decimal base = line->productSellingPrice.isNaN() ? platform::Decimal::zero()
                                                                           : line->productSellingPrice;
                for (const auto& detail : line->discountDetails) {
                    if (detail->discountType == memberCode)
                        base = customerDiscount(*detail, base);
                }
                for (const auto& detail : line->discountDetails) {
                    if (detail->discountType == gradientCode)
                        detail->discountAmount = base * (platform::Decimal(100) - detail->discountRate) / platform::Decimal(100);
                }
                line->refrshItemDiscount();
            }
            lines.append(line);
        }
    }
    const Items pieces = VQPromotionUtil::filterItemsForPromotion(lines, originalItems);
    for (const auto& piece : pieces)
        piece->netAmount = calcItemAmount(*piece);
    appliedItems.append(pieces);
}
