#include "promotion/VQPromotionSecondDiscountsProcessor.h"

#include "foundation/time/VQParseCronExpression.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionGroup.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionSecondDiscounts.h"
#include "promotion/VQPromotionSecondDiscountsBundle.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <algorithm>
#include <cmath>

namespace {

using Items = VQPromotionSecondDiscountsProcessor::Items;

const platform::Decimal kPairHundred(100);

platform::Decimal secondPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

// A line takes part in a pair only with a whole unit.
bool secondHasUnit(const VQItem& line)
{
    return line.quantity >= 1;
}

} // namespace

VQPromotionResult& VQPromotionSecondDiscountsProcessor::processWithResult(VQPromotionResult& result,
                                                                         const VQPromotionData& data)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    const VQMember* member = result.order->member.get();
    currentDate = data.currentDate();
    const auto rules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (rules.isEmpty())
        return result;
    const auto groups = VQPromotionCacheOper::promotionsByClass<VQPromotionGroup>();
    if (!groups || groups->isEmpty())
        return result;
    promotionRules = rules;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    // Rules in the cache's order, so a run prices the same cart the same way.
    for (const auto& [rule, ruleGroups] : VQPromotionUtil::groupingByPromotionRules(rules, *groups)) {
        for (const auto& group : ruleGroups) {
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            if (!VQPromotionUtil::verifyPromotionWithPromotionRule(rule.get(), promotionCoupons,
                                                                   promotionRuleCustomerCategories, member, fit, coupon)
                || !VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule->cronExpression,
                                                               rule->excludeDateTime))
                continue;
            processPromotionWithResult(result, *group);
            limitMaxDiscountableQuantityWithResult(result, *rule, fit);
        }
    }
    return result;
}

void VQPromotionSecondDiscountsProcessor::processPromotionWithResult(VQPromotionResult& result, VQPromotionGroup& group)
{
    Items items = getItemsFromResult(result, group);
    processQuantityGreaterThanOneInItems(items, group, result);
    processSamePriceInItems(items, group, result);
    processRemainingInItems(items, group, result);
}

Items VQPromotionSecondDiscountsProcessor::getItemsFromResult(const VQPromotionResult& result, VQPromotionGroup& group)
{
    Items items;
    for (const auto& row : group.promotions()) {
        for (const auto& line : result.order->items) {
            if (line->productUid == row->productUid)
                items.append(line->copy());
        }
    }
    return items;
}

void VQPromotionSecondDiscountsProcessor::processQuantityGreaterThanOneInItems(Items& items, VQPromotionGroup& group,
                                                                             VQPromotionResult& result)
{
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a->quantity != b->quantity)
            return a->quantity > b->quantity;
        return secondPriceOf(*a) < secondPriceOf(*b);
    });
    Items kept;
    for (const auto& line : items) {
        const auto pairs = static_cast<std::int64_t>(std::floor(line->quantity)) / 2;
        if (pairs < 1 || !addRequiredItem(*line, *line, result, group, static_cast<double>(pairs))) {
            kept.append(line);
            continue;
        }
        const double used = static_cast<double>(2 * pairs);
        removeItemForProductUid(line->productUid, -1, result.order->items, used);
        line->quantity -= used;
        if (line->quantity > 0)
            kept.append(line);
    }
    items = kept;
}

void VQPromotionSecondDiscountsProcessor::processSamePriceInItems(Items& items, VQPromotionGroup& group,
                                                                VQPromotionResult& result)
{
    Items turns;
    for (const auto& line : items) {
        if (secondHasUnit(*line))
            turns.append(line->copy());
    }
    while (!turns.isEmpty()) {
        const auto current = turns.takeFirst();
        if (current->quantity >= 2 || !secondHasUnit(*current))
            continue;
        std::shared_ptr<VQItem> partner;
        for (const auto& line : items) {
            if (!secondHasUnit(*line) || line->isEqualToItem(*current))
                continue;
            const bool sameProduct = line->productUid == current->productUid;
            if ((sameProduct && !line->isEqualRemarksToItem(*current))
                || (!sameProduct && secondPriceOf(*line) == secondPriceOf(*current))) {
                partner = line;
                break;
            }
        }
        if (!partner || !addRequiredItem(*current, *partner, result, group, 1))
            continue;
        partner->quantity -= 1;
        removeItemForProductUid(partner->productUid, -1, result.order->items, 1);
        if (!secondHasUnit(*partner)) {
            items.removeOne(partner);
            removeItem(*partner, turns);
        }
        current->quantity -= 1;
        removeItemForProductUid(current->productUid, -1, result.order->items, 1);
        if (!secondHasUnit(*current)) {
            removeItem(*current, items);
            removeItem(*current, turns);
        }
    }
}

void VQPromotionSecondDiscountsProcessor::processRemainingInItems(Items& items, VQPromotionGroup& group,
                                                                VQPromotionResult& result)
{
    Items descending;
    for (const auto& line : items) {
        if (secondHasUnit(*line))
            descending.append(line);
    }
    std::stable_sort(descending.begin(), descending.end(),
                     [](const auto& a, const auto& b) { return secondPriceOf(*a) > secondPriceOf(*b); });
    Items ascending;
    for (const auto& line : descending)
        ascending.append(line->copy());
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const auto& a, const auto& b) { return secondPriceOf(*a) < secondPriceOf(*b); });
    while (!descending.isEmpty()) {
        const auto current = descending.first();
        if (current->quantity >= 2 || !secondHasUnit(*current)) {
            descending.removeFirst();
            continue;
        }
        std::shared_ptr<VQItem> partner;
        for (const auto& line : ascending) {
            if (secondHasUnit(*line) && !line->isEqualToItem(*current)) {
                partner = line;
                break;
            }
        }
        if (!partner || !addRequiredItem(*current, *partner, result, group, 1)) {
            descending.removeFirst();
            continue;
        }
        current->quantity -= 1;
        partner->quantity -= 1;
        removeItemForProductUid(current->productUid, -1, result.order->items, 1);
        removeItemForProductUid(partner->productUid, -1, result.order->items, 1);
        descending.removeFirst();
        if (!secondHasUnit(*current))
            removeItem(*current, ascending);
        if (!secondHasUnit(*partner))
            ascending.removeOne(partner);
        removeItem(*partner, descending);
    }
    items = descending;
}

bool VQPromotionSecondDiscountsProcessor::addRequiredItem(const VQItem& requiredItem, const VQItem& secondDiscountsItem,
                                                          VQPromotionResult& result, VQPromotionGroup& group,
                                                          double quantity)
{
    const auto row = group.promotionWithProductUid(secondDiscountsItem.productUid);
    if (!row)
        return false;
    auto required = requiredItem.copy();
    required->quantity = quantity;
    required->comboGroupUid = 0;
    auto second = secondDiscountsItem.copy();
    second->quantity = quantity;
    second->comboGroupUid = 0;
    second->discountTypes.append(discountTypeCode());
    second->discount = row->secondProductDiscount;
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = discountTypeCode();
    detail->discountRate = row->secondProductDiscount;
    detail->discountRuleUid = row->ruleUid;
    detail->discountAmount = secondPriceOf(*second) * (kPairHundred - row->secondProductDiscount) / kPairHundred;
    second->discountDetails.append(detail);
    auto bundle = std::make_shared<VQPromotionSecondDiscountsBundle>();
    bundle->requiredItem = required;
    bundle->secondDiscountsItem = second;
    bundle->promotionUid = row->uid;
    bundle->ruleUid = row->ruleUid;
    bundle->groupUid = group.uid;
    result.secondDiscountsBundles.append(bundle);
    return true;
}

void VQPromotionSecondDiscountsProcessor::limitMaxDiscountableQuantityWithResult(VQPromotionResult& result,
                                                                                const VQPromotionRule& rule,
                                                                                int fitCouponQuantity)
{
    if (rule.maxDiscountableQuantity < 1 || result.secondDiscountsBundles.isEmpty())
        return;
    Bundles own;
    for (auto it = result.secondDiscountsBundles.crbegin(); it != result.secondDiscountsBundles.crend(); ++it) {
        if ((*it)->ruleUid == rule.uid)
            own.append(*it);
    }
    const double allowed = std::min(std::floor(getQuantityWithDiscountBundles(own)),
                                    static_cast<double>(static_cast<std::int64_t>(rule.maxDiscountableQuantity)
                                                        * fitCouponQuantity));
    // The most recent pairs are undone first, one unit at a time.
    while (getQuantityWithDiscountBundles(own) > allowed) {
        const auto bundle = getDiscountBundleWithDiscountBundles(own);
        if (!bundle)
            break;
        bundle->requiredItem->quantity -= 1;
        bundle->secondDiscountsItem->quantity -= 1;
        auto required = bundle->requiredItem->copy();
        required->quantity = 1;
        VQPromotionUtil::addItem(required, result.order->items);
        auto second = bundle->secondDiscountsItem->copy();
        VQPromotionUtil::resetPromotionByItem(*second);
        second->quantity = 1;
        VQPromotionUtil::addItem(second, result.order->items);
        if (!secondHasUnit(*bundle->secondDiscountsItem)) {
            own.removeOne(bundle);
            if (bundle->secondDiscountsItem->quantity <= 0)
                result.secondDiscountsBundles.removeOne(bundle);
        }
    }
}

void VQPromotionSecondDiscountsProcessor::removeItemForProductUid(std::int64_t productUid, qsizetype exceptIndex,
                                                                  Items& items, double removeQuantity)
{
    double rest = removeQuantity;
    QList<qsizetype> removed;
    for (qsizetype i = 0; i < items.size() && rest > 0; ++i) {
        if (i == exceptIndex || items[i]->productUid != productUid)
            continue;
        if (items[i]->quantity > rest) {
            items[i]->quantity -= rest;
            rest = 0;
        } else {
            rest -= items[i]->quantity;
            removed.append(i);
        }
    }
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        items.removeAt(removed[i]);
}

void VQPromotionSecondDiscountsProcessor::removeItem(const VQItem& item, Items& items)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->isEqualToItem(item)) {
            items.removeAt(i);
            return;
        }
    }
}

std::shared_ptr<VQPromotionSecondDiscountsBundle> VQPromotionSecondDiscountsProcessor::getDiscountBundleWithDiscountBundles(
    const Bundles& bundles)
{
    for (const auto& bundle : bundles) {
        if (secondHasUnit(*bundle->secondDiscountsItem))
            return bundle;
    }
    return nullptr;
}

double VQPromotionSecondDiscountsProcessor::getQuantityWithDiscountBundles(const Bundles& bundles)
{
    double sum = 0;
    for (const auto& bundle : bundles)
        sum += bundle->secondDiscountsItem->quantity;
    return sum;
}
