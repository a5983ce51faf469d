#include "promotion/VQNPromotionRedemptionProcessor.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/VQParseCronExpression.h"
#include "members/VQMember.h"
#include "promotion/VQNPromotionRedemption.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionProductSelectionRuleItem.h"
#include "promotion/VQPromotionRedemption.h"
#include "promotion/VQPromotionRedemptionBundle.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

using Items = VQNPromotionRedemptionProcessor::Items;

const platform::Decimal kRedemptionHundred(100);

platform::Decimal redemptionPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

platform::Decimal redemptionQuantityOf(double quantity)
{
    return foundation::toDecimalNumber(quantity);
}

// Whole units only: a weighed rest never counts or gets redeemed.
double wholeUnits(double quantity)
{
    return quantity > 0 ? std::floor(quantity) : 0;
}

// The pool gives up the redeemed quantity: the pool line the copy was made
// from first, then other lines of the product; no line goes below zero.
void takeFromPool(VQOrder& order, const VQItem& taken)
{
    double left = taken.quantity;
    const auto drawFrom = [&](qsizetype i) {
        const auto& line = order.items[i];
        const double part = std::min(left, line->quantity);
        line->quantity -= part;
        left -= part;
        if (line->quantity <= 0) {
            order.items.removeAt(i);
            return true;
        }
        return false;
    };
    for (qsizetype i = 0; i < order.items.size() && left > 0; ++i) {
        if (order.items[i]->isEqualToItem(taken)) {
            drawFrom(i);
            break;
        }
    }
    for (qsizetype i = 0; i < order.items.size() && left > 0;) {
        if (order.items[i]->productUid == taken.productUid && drawFrom(i))
            continue;
        ++i;
    }
}

bool passesRule(const VQPromotionProcessor& processor, const VQPromotionRule& rule, const VQMember* member)
{
    int fit = 1;
    std::shared_ptr<VQPromotionCoupon> coupon;
    return VQPromotionUtil::verifyPromotionWithPromotionRule(&rule, processor.promotionCoupons,
                                                             processor.promotionRuleCustomerCategories, member, fit,
                                                             coupon)
        && VQParseCronExpression::canUseRuleAtTheTime(processor.currentDate, rule.cronExpression,
                                                      rule.excludeDateTime);
}

} // namespace

VQPromotionResult& VQNPromotionRedemptionProcessor::processWithResult(VQPromotionResult& result,
                                                                     const VQPromotionData& data)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    currentDate = data.currentDate();
    const auto rules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (rules.isEmpty())
        return result;
    promotionRules = rules;
    // Lines of no quantity take no part in any sum.
    result.order->items.removeIf([](const auto& line) { return line->quantity <= 0; });
    processNewPromotionRedemptionWithResult(result);
    processOldPromotionRedemptionWithResult(result);
    return result;
}

QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<VQNPromotionRedemption>>>>
VQNPromotionRedemptionProcessor::groupingByPromotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules,
    const QList<std::shared_ptr<VQNPromotionRedemption>>& specialPromotions)
{
    QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<VQNPromotionRedemption>>>> grouped;
    for (const auto& rule : rules) {
        QList<std::shared_ptr<VQNPromotionRedemption>> own;
        for (const auto& group : specialPromotions) {
            if (group && group->promotionRuleUid == rule->uid)
                own.append(group);
        }
        if (!own.isEmpty())
            grouped.append({rule, own});
    }
    return grouped;
}

void VQNPromotionRedemptionProcessor::processNewPromotionRedemptionWithResult(VQPromotionResult& result)
{
    const auto cached = VQPromotionCacheOper::promotionsByClass<VQNPromotionRedemption>();
    if (!cached || cached->isEmpty())
        return;
    auto groups = *cached;
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a->requireTotalAmount > b->requireTotalAmount;
    });
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    const VQMember* member = result.order->member.get();
    const auto ruleMap = groupingByPromotionRules(promotionRules, groups);
    for (const auto& group : groups) {
        if (result.order->items.isEmpty())
            return;
        std::shared_ptr<VQPromotionRule> rule;
        for (const auto& [candidate, own] : ruleMap) {
            if (candidate->uid == group->promotionRuleUid) {
                rule = candidate;
                break;
            }
        }
        if (!rule || !passesRule(*this, *rule, member))
            continue;
        processNewPromotionWithResult(result, *group, *rule);
    }
}

bool VQNPromotionRedemptionProcessor::processNewPromotionWithResult(VQPromotionResult& result,
                                                                   VQNPromotionRedemption& promotion,
                                                                   const VQPromotionRule& promotionRule)
{
    const Items& pool = result.order->items;
    const auto selectionRule = VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(
        QString::number(promotion.promotionProductSelectionRuleUid));
    if (!selectionRule && promotion.promotionProductSelectionRuleUid != 0)
        return false;
    const auto ruleItems = VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(
        selectionRule ? QString::number(selectionRule->uid) : QStringLiteral("0"));
    const Items admitted = VQPromotionUtil::meetPromotionItemsInItems(pool, selectionRule.get(), ruleItems);
    if (admitted.isEmpty())
        return false;

    const QSet<QString> redemptionUids(promotion.redemptionProductUids.cbegin(), promotion.redemptionProductUids.cend());
    QSet<std::int64_t> admittedProducts;
    for (const auto& line : admitted)
        admittedProducts.insert(line->productUid);
    Items counting;
    Items redemptionLines;
    for (const auto& line : pool) {
        if (redemptionUids.contains(QString::number(line->productUid)))
            redemptionLines.append(line);
        else if (admittedProducts.contains(line->productUid) && !counting.contains(line))
            counting.append(line);
    }
    std::stable_sort(redemptionLines.begin(), redemptionLines.end(), [](const auto& a, const auto& b) {
        return redemptionPriceOf(*a) > redemptionPriceOf(*b);
    });
    counting.append(redemptionLines);

    // Count whole units at the selling price (the member's share of it when
    // the rule lets the member discount apply) until the required amount is
    // reached. A line's units are counted by quantity, not one by one.
    const VQMember* member = result.order->member.get();
    platform::Decimal memberShare = kRedemptionHundred;
    if (member && promotionRule.enjoyCustomerDiscount)
        memberShare = foundation::toDecimalNumber(member->memberDiscountDecimalNumber().doubleValue());
    const platform::Decimal required = promotion.requireTotalAmount.isNaN() ? platform::Decimal::zero()
                                                                           : promotion.requireTotalAmount;
    platform::Decimal total;
    Items used;
    for (const auto& line : counting) {
        if (total >= required && !used.isEmpty())
            break;
        const double whole = wholeUnits(line->quantity);
        if (whole < 1)
            continue;
        const platform::Decimal unit = redemptionPriceOf(*line) * memberShare / kRedemptionHundred;
        double units = whole;
        if (unit > platform::Decimal::zero()) {
            // The fewest units that reach the amount, at most the line's.
            const platform::Decimal missing = required - total;
            const double estimate = std::ceil((missing / unit).doubleValue());
            units = std::clamp(estimate, 1.0, whole);
            while (units > 1 && total + unit * redemptionQuantityOf(units - 1) >= required)
                units -= 1;
            while (units < whole && total + unit * redemptionQuantityOf(units) < required)
                units += 1;
        } else if (total >= required) {
            units = 1;
        }
        line->netAmount = unit;
        total = total + unit * redemptionQuantityOf(units);
        auto counted = line->copy();
        counted->quantity = units;
        used.append(counted);
        if (total >= required)
            break;
    }
    const Items usedMerged = VQPromotionUtil::mergeQuantityWithItems(used);
    Items leftover;
    for (const auto& line : counting) {
        std::shared_ptr<VQItem> entry;
        for (const auto& candidate : usedMerged) {
            if (candidate->isEqualToItem(*line)) {
                entry = candidate;
                break;
            }
        }
        if (!entry) {
            leftover.append(line->copy());
        } else if (line->quantity > entry->quantity) {
            auto rest = line->copy();
            rest->quantity = line->quantity - entry->quantity;
            leftover.append(rest);
        }
    }
    const Items leftMerged = VQPromotionUtil::mergeQuantityWithItems(leftover);
    if (leftMerged.isEmpty() || total < required)
        return false;
    Items candidates = VQPromotionUtil::newItemsCopyFromMatch(redemptionUids, leftMerged);
    if (candidates.isEmpty())
        return false;

    double available = 0;
    for (const auto& line : candidates)
        available += wholeUnits(line->quantity);
    const double wanted = promotion.optionQuantity();
    if (available < wanted)
        return false;
    // The cheapest units first; when all are wanted that is every whole unit.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return redemptionPriceOf(*a) < redemptionPriceOf(*b);
    });
    const double picks = available == wanted ? available : wanted;
    Items chosen;
    double left = picks;
    for (const auto& line : candidates) {
        if (left <= 0)
            break;
        const double take = std::min(left, wholeUnits(line->quantity));
        if (take <= 0)
            continue;
        auto pick = line->copy();
        pick->quantity = take;
        chosen.append(pick);
        left -= take;
    }
    if (chosen.isEmpty())
        return false;

    auto bundle = std::make_shared<VQPromotionRedemptionBundle>();
    bundle->requireAmount = promotion.requireTotalAmount;
    bundle->redemptionAmount = promotion.redemptionPrice;
    bundle->redemptionItems = chosen;
    bundle->promotionUid = promotion.uid;
    bundle->ruleUid = promotion.promotionRuleUid;
    bundle->enjoyCustomerDiscount = promotionRule.enjoyCustomerDiscount;
    placeBundle(result, bundle);
    return true;
}

void VQNPromotionRedemptionProcessor::processOldPromotionRedemptionWithResult(VQPromotionResult& result)
{
    const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionRedemption>();
    if (!rows || rows->isEmpty())
        return;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    const VQMember* member = result.order->member.get();
    // Rules in the cache's order, so the same cart always redeems the same way.
    for (const auto& [rule, own] : VQPromotionUtil::groupingByPromotionRules(promotionRules, *rows)) {
        for (const auto& row : own) {
            if (result.order->items.isEmpty())
                return;
            if (passesRule(*this, *rule, member))
                processOldPromotionWithResult(result, *row, *rule);
        }
    }
}

bool VQNPromotionRedemptionProcessor::processOldPromotionWithResult(VQPromotionResult& result,
                                                                   VQPromotionRedemption& promotion,
                                                                   const VQPromotionRule& promotionRule)
{
    const Items& set = promotion.redemptionItems();
    if (set.isEmpty())
        return false;
    QSet<std::int64_t> setProducts;
    for (const auto& entry : set)
        setProducts.insert(entry->productUid);
    platform::Decimal total;
    for (const auto& line : result.order->items) {
        if (setProducts.contains(line->productUid))
            continue;
        line->netAmount = redemptionPriceOf(*line) * redemptionQuantityOf(line->quantity);
        total = total + line->netAmount;
    }
    const platform::Decimal required = promotion.requireAmount.isNaN() ? platform::Decimal::zero()
                                                                      : promotion.requireAmount;
    if (total < required)
        return false;
    const auto matched = VQPromotionUtil::itemsCopyFromMatch(set, result.order->items);
    if (!matched || matched->isEmpty())
        return false;
    const auto first = VQPromotionUtil::itemWithProductUid(set.first()->productUid, result.order->items);
    if (!first || set.first()->quantity <= 0)
        return false;
    // Whether any multiple passes decides; the bundle is one set whatever the
    // multiple. Fewer sets never need more (the rest of the sale only grows
    // and the required amount only shrinks), so one set passes whenever a
    // larger multiple would: testing it alone spares a priced copy of the
    // result per multiple.
    if (std::trunc(first->quantity / set.first()->quantity) < 1)
        return false;
    if (!VQPromotionUtil::isRequiredItems(*matched, *result.order)
        || result.netAmountExceptItems(*matched) < required)
        return false;

    auto bundle = std::make_shared<VQPromotionRedemptionBundle>();
    bundle->requireAmount = promotion.requireAmount;
    bundle->redemptionAmount = promotion.redemptionAmount;
    bundle->redemptionItems = *matched;
    bundle->promotionUid = promotion.uid;
    bundle->ruleUid = promotion.ruleUid;
    bundle->enjoyCustomerDiscount = promotionRule.enjoyCustomerDiscount;
    placeBundle(result, bundle);
    return true;
}

void VQNPromotionRedemptionProcessor::placeBundle(VQPromotionResult& result,
                                                 const std::shared_ptr<VQPromotionRedemptionBundle>& bundle)
{
    bool keep = result.redemptionBundles.isEmpty();
    if (!keep) {
        keep = result.redemptionBundles.removeIf([&](const auto& kept) {
            return kept->requireAmount < bundle->requireAmount;
        }) > 0;
    }
    if (keep) {
        result.redemptionBundles.append(bundle);
        for (const auto& line : bundle->redemptionItems)
            takeFromPool(*result.order, *line);
    }
    processDiscountDetailWithBundle(*bundle);
    if (!result.order->items.isEmpty()) {
        result.remainingItems = result.order->items;
        result.order->items.clear();
    }
}

void VQNPromotionRedemptionProcessor::processDiscountDetailWithBundle(VQPromotionRedemptionBundle& bundle)
{
    platform::Decimal total;
    for (const auto& line : bundle.redemptionItems)
        total = total + redemptionPriceOf(*line) * redemptionQuantityOf(line->quantity);
    const platform::Decimal amount = bundle.redemptionAmount.isNaN() ? platform::Decimal::zero()
                                                                     : bundle.redemptionAmount;
    const platform::Decimal rate = total > platform::Decimal::zero() ? amount / total * kRedemptionHundred
                                                                     : platform::Decimal::zero();
    const QString code = QString::fromLatin1(promotioncodes::kRedemption);
    for (const auto& line : bundle.redemptionItems) {
        line->comboGroupUid = 0;
        line->discountTypes.append(code);
        line->discountType = 1;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = code;
        detail->discountRuleUid = bundle.ruleUid;
        detail->discountRate = rate;
        if (line->quantity != 0) {
            const platform::Decimal price = redemptionPriceOf(*line);
            const platform::Decimal quantity = redemptionQuantityOf(line->quantity);
            detail->discountAmount = (price * quantity - price * quantity * rate / kRedemptionHundred) / quantity;
        }
        line->discountDetails.append(detail);
    }
}
