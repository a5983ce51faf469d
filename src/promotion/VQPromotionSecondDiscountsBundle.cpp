#include "promotion/VQPromotionSecondDiscountsBundle.h"

#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"

void VQPromotionResult::applySecondDiscountsBundles(
    const QList<std::shared_ptr<VQPromotionSecondDiscountsBundle>>& bundles)
{
    for (const auto& bundle : bundles) {
        // The required units: full price, or the member rate the member
        // discount attached to them.
        auto& required = bundle->requiredItem;
        QList<std::shared_ptr<VQDiscountDetail>> memberDetails;
        if (bundle->enjoyCustomerDiscount) {
            for (const auto& detail : required->discountDetails) {
                if (detail && detail->discountType == QLatin1String("CUSTOMER_DISCOUNT"))
                    memberDetails.append(detail->copy());
            }
        }
        VQPromotionUtil::resetPromotionByItem(*required);
        for (const auto& piece : VQPromotionUtil::filterItemsForPromotion({required->copy()}, originalItems)) {
            platform::Decimal unitPrice =
                piece->productSellingPrice.isNaN() ? platform::Decimal::zero() : piece->productSellingPrice;
            for (const auto& detail : memberDetails) {
                piece->discount = detail->discountRate;
                unitPrice = unitPrice - detail->discountAmount;
            }
            piece->netAmount = unitPrice * foundation::toDecimalNumber(piece->quantity);
            appliedItems.append(piece);
        }

        auto& second = bundle->secondDiscountsItem;
        second->promotionRuleUid = bundle->ruleUid;
        second->promotionUid = bundle->promotionUid;
        second->isDiscount = false;
        for (const auto& piece : VQPromotionUtil::filterItemsForPromotion({second->copy()}, originalItems)) {
            piece->netAmount = calcItemAmount(*piece);
            appliedItems.append(piece);
        }
    }
}
