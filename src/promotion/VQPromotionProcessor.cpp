#include "promotion/VQPromotionProcessor.h"

#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

VQPromotionProcessor::~VQPromotionProcessor() = default;

VQPromotionResult& VQPromotionProcessor::processWithResult(VQPromotionResult& result, const VQPromotionData&)
{
    return result;
}

namespace {

const platform::Decimal kManualHundred(100);

bool hasManualDiscount(const VQItem& line)
{
    return line.comboGroupUid == 0 && !line.discount.isNaN() && line.discount != kManualHundred;
}

// The pool gives up exactly the discounted quantity: lines at the bundle's
// rate first, so an undiscounted line of the product ahead of it stays.
void takeFromPool(VQOrder& order, const VQItem& line)
{
    double left = line.quantity;
    for (const bool sameRate : {true, false}) {
        for (qsizetype i = 0; i < order.items.size() && left > 0;) {
            const auto& pooled = order.items[i];
            if (pooled->productUid != line.productUid || (sameRate && pooled->discount != line.discount)) {
                ++i;
                continue;
            }
            if (pooled->quantity > left) {
                pooled->quantity -= left;
                left = 0;
            } else {
                left -= pooled->quantity;
                order.items.removeAt(i);
            }
        }
    }
}

} // namespace

VQPromotionResult& VQPromotionManualProcessor::processWithResult(VQPromotionResult& result, const VQPromotionData&)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    VQPromotionUtil::Items manual;
    for (const auto& line : result.originalItems) {
        if (hasManualDiscount(*line))
            manual.append(line->copy());
    }
    const auto lines = VQPromotionUtil::filterItemsForManual(manual, result.originalItems);
    for (const auto& line : lines) {
        if (line->discount == kManualHundred)
            continue;
        line->comboGroupUid = 0;
        line->isDiscount = true;
        line->discountTypes.append(discountTypeCode());
        line->discountType = 1;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = discountTypeCode();
        detail->discountRate = line->discount;
        detail->discountAmount = line->productSellingPrice.isNaN()
            ? platform::Decimal::zero()
            : line->productSellingPrice * (kManualHundred - line->discount) / kManualHundred;
        line->discountDetails.append(detail);
        auto bundle = std::make_shared<VQPromotionManualBundle>();
        bundle->item = line;
        bundle->discount = line->discount;
        result.manualBundles.append(bundle);
    }
    for (const auto& bundle : result.manualBundles)
        takeFromPool(*result.order, *bundle->item);
    for (const auto& line : result.originalItems)
        line->discount = kManualHundred;
    for (const auto& line : result.order->items)
        line->discount = kManualHundred;
    return result;
}
