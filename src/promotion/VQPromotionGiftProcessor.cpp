#include "promotion/VQPromotionGiftProcessor.h"

#include "foundation/time/VQParseCronExpression.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionGift.h"
#include "promotion/VQPromotionGiftBundle.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <algorithm>
#include <cmath>

namespace {

using Items = VQPromotionGiftProcessor::Items;

platform::Decimal giftPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

double giftPoolQuantity(const VQPromotionResult& result)
{
    double sum = 0;
    for (const auto& line : result.order->items)
        sum += line->quantity;
    return sum;
}

Items giftCopies(const Items& lines)
{
    Items result;
    result.reserve(lines.size());
    for (const auto& line : lines)
        result.append(line->copy());
    return result;
}

// The sale lines of a selection (first line of each product, whole), or all
// of them for an empty selection.
Items giftSelectionLines(const Items& selection, const Items& pool)
{
    if (selection.isEmpty())
        return giftCopies(pool);
    return VQPromotionUtil::itemsCopyFromSelectionItems(selection, pool);
}

void giftSortByPrice(Items& lines, bool ascending)
{
    std::stable_sort(lines.begin(), lines.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? giftPriceOf(*a) < giftPriceOf(*b) : giftPriceOf(*a) > giftPriceOf(*b);
    });
}

double giftQuantitySum(const Items& lines)
{
    double sum = 0;
    for (const auto& line : lines)
        sum += line->quantity;
    return sum;
}

} // namespace

VQPromotionResult& VQPromotionGiftProcessor::processWithResult(VQPromotionResult& result, const VQPromotionData& data)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    const VQMember* member = result.order->member.get();
    currentDate = data.currentDate();
    promotionRules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (promotionRules.isEmpty())
        return result;
    const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionGift>();
    if (!rows || rows->isEmpty())
        return result;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    for (const auto& [rule, ruleRows] : VQPromotionUtil::groupingByPromotionRules(promotionRules, *rows)) {
        for (const auto& row : ruleRows) {
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            if (VQPromotionUtil::verifyPromotionWithPromotionRule(rule.get(), promotionCoupons,
                                                                  promotionRuleCustomerCategories, member, fit, coupon)
                && VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule->cronExpression,
                                                              rule->excludeDateTime))
                processPromotionWithResult(result, *row);
        }
    }
    return result;
}

void VQPromotionGiftProcessor::processPromotionWithResult(VQPromotionResult& result, VQPromotionGift& promotion)
{
    std::int64_t count = 0;
    const auto mayRepeat = [&] { return promotion.limitTimes == 0 || count < promotion.limitTimes; };
    // An application that takes nothing would repeat for ever: it ends the row.
    double before = giftPoolQuantity(result);
    const auto shrank = [&] {
        const double now = giftPoolQuantity(result);
        const bool changed = now < before;
        before = now;
        return changed;
    };
    const Items& pool = result.order->items;

    if (promotion.ruleType == 1) {
        for (const auto& bundle : result.giftBundles) {
            if (bundle->ruleUid == promotion.ruleUid)
                ++count;
        }
        while (!pool.isEmpty() && VQPromotionUtil::isRequiredItems(promotion.mergedItems(), *result.order)
               && mayRepeat()) {
            ++count;
            const auto required = VQPromotionUtil::itemsCopyFromMatch(promotion.requireItems(), pool);
            const auto gifts = VQPromotionUtil::itemsCopyFromMatch(promotion.giftItems(), pool);
            if (!required || !gifts || giftQuantitySum(*required + *gifts) <= 0)
                return;
            for (const auto& line : *required)
                line->comboGroupUid = 0;
            for (const auto& line : *gifts)
                markGiftItem(*line, promotion);
            auto bundle = std::make_shared<VQPromotionGiftBundle>();
            bundle->requireItems = *required;
            bundle->giftItems = *gifts;
            bundle->promotionUid = promotion.uid;
            bundle->ruleUid = promotion.ruleUid;
            result.giftBundles.append(bundle);
            result.removeItemForGiftPromotion(promotion.mergedItems());
            if (!shrank())
                return;
        }
        return;
    }

    if (promotion.ruleType == 2) {
        const std::int64_t basket = promotion.basketProductOptionQuantity;
        const std::int64_t giftQuantity = promotion.giftProductOptionQuantity;
        while (!pool.isEmpty()
               && VQPromotionUtil::isSelectionItems(promotion.requireSelectionItems(), *result.order, basket)
               && mayRepeat()) {
            ++count;
            Items candidates = giftSelectionLines(promotion.requireSelectionItems(), pool);
            giftSortByPrice(candidates, false);
            const Items required = takeUnits(candidates, basket - giftQuantity, false);
            giftSortByPrice(candidates, true);
            const Items gifts = takeUnits(candidates, giftQuantity, false);
            createGiftBundleWithRequireItems(required, gifts, result, promotion);
            if (!shrank())
                return;
        }
        return;
    }

    if (promotion.ruleType == 3) {
        const auto& requireSelection = promotion.requireSelectionItems();
        const auto& giftSelection = promotion.giftSelectionItems();
        Items required = giftSelectionLines(requireSelection, pool);
        if (required.isEmpty())
            return;
        Items gifts = VQPromotionUtil::itemsCopyFromSelectionItems(giftSelection, pool);
        std::int64_t basket = promotion.basketProductOptionQuantity;
        if (basket == 0 && !requireSelection.isEmpty())
            basket = static_cast<std::int64_t>(requireSelection.first()->quantity);
        const std::int64_t giftQuantity =
            giftSelection.isEmpty() ? 0 : static_cast<std::int64_t>(giftSelection.first()->quantity);
        while (VQPromotionUtil::isRequireSelectionItems(required, gifts, promotion, basket, giftQuantity)
               && mayRepeat()) {
            ++count;
            giftSortByPrice(gifts, true);
            const Items chosenGifts = takeUnits(gifts, giftQuantity, false);
            // A gift product of the required selection cannot also count as required.
            for (const auto& gift : chosenGifts) {
                for (const auto& line : required) {
                    if (line->productUid == gift->productUid)
                        line->quantity -= gift->quantity;
                }
            }
            const Items chosenRequired = takeUnits(required, basket, true);
            createGiftBundleWithRequireItems(chosenRequired, chosenGifts, result, promotion);
            if (!shrank())
                return;
            required = giftSelectionLines(requireSelection, pool);
            gifts = VQPromotionUtil::itemsCopyFromSelectionItems(giftSelection, pool);
        }
    }
}

Items VQPromotionGiftProcessor::takeUnits(const Items& candidates, std::int64_t count, bool skipEmpty)
{
    Items taken;
    double counter = static_cast<double>(count);
    for (const auto& line : candidates) {
        if (counter <= 0)
            break;
        if (skipEmpty && line->quantity <= 0)
            continue;
        if (counter - line->quantity >= 0) {
            taken.append(line->copy());
            counter = std::trunc(counter - line->quantity);
        } else {
            auto part = line->copy();
            part->quantity = counter;
            taken.append(part);
            counter = 0;
        }
    }
    return taken;
}

void VQPromotionGiftProcessor::createGiftBundleWithRequireItems(const Items& requireItems, const Items& giftItems,
                                                                VQPromotionResult& result,
                                                                const VQPromotionGift& promotion)
{
    // An application that takes nothing makes no bundle.
    if (giftQuantitySum(requireItems + giftItems) <= 0)
        return;
    auto bundle = std::make_shared<VQPromotionGiftBundle>();
    bundle->requireItems = requireItems;
    bundle->giftItems = giftItems;
    for (const auto& line : requireItems)
        line->comboGroupUid = 0;
    for (const auto& line : giftItems)
        markGiftItem(*line, promotion);
    bundle->promotionUid = promotion.uid;
    bundle->ruleUid = promotion.ruleUid;
    result.giftBundles.append(bundle);
    result.removeItemForGiftPromotion(VQPromotionUtil::groupItems(requireItems + giftItems));
}

void VQPromotionGiftProcessor::markGiftItem(VQItem& item, const VQPromotionGift& promotion) const
{
    item.comboGroupUid = 0;
    item.discountTypes.append(discountTypeCode());
    item.discountType = 1;
    VQPromotionResult::removeDiscountDetail(discountTypeCode(), item);
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = discountTypeCode();
    detail->discountRate = platform::Decimal::zero();
    detail->discountRuleUid = promotion.ruleUid;
    detail->discountAmount = giftPriceOf(item);
    item.discountDetails.append(detail);
}
