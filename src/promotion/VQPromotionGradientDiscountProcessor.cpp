#include "promotion/VQPromotionGradientDiscountProcessor.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/VQParseCronExpression.h"
#include "members/VQMember.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionGradientDiscount.h"
#include "promotion/VQPromotionGradientDiscountBundle.h"
#include "promotion/VQPromotionGradientDiscountItem.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QSet>

#include <algorithm>

namespace {

const platform::Decimal kGradHundred(100);

platform::Decimal gradPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

// A value through its double printed with six decimals.
platform::Decimal gradSix(const platform::Decimal& value)
{
    return foundation::toDecimalNumber(value.doubleValue());
}

platform::Decimal gradUnits(double quantity)
{
    return foundation::toDecimalNumber(quantity);
}

platform::Decimal gradOrZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

std::shared_ptr<VQDiscountDetail> gradDetail(const platform::Decimal& rate, const platform::Decimal& amount,
                                             std::int64_t ruleUid)
{
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = QString::fromLatin1(promotioncodes::kGradient);
    detail->discountRate = rate;
    detail->discountAmount = amount;
    detail->discountRuleUid = ruleUid;
    return detail;
}

void gradMark(VQItem& line, std::shared_ptr<VQDiscountDetail> detail)
{
    line.discountTypes.append(QString::fromLatin1(promotioncodes::kGradient));
    line.discountDetails.append(std::move(detail));
}

} // namespace

VQPromotionGradientDiscountProcessor::RuleRows VQPromotionGradientDiscountProcessor::groupingByPromotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules, const QList<std::shared_ptr<VQPromotionGradientDiscount>>& rows)
{
    RuleRows grouped;
    for (const auto& rule : rules) {
        QList<std::shared_ptr<VQPromotionGradientDiscount>> own;
        for (const auto& row : rows) {
            if (row && row->promotionRuleUid == rule->uid)
                own.append(row);
        }
        if (!own.isEmpty())
            grouped.append({rule, own});
    }
    return grouped;
}

VQPromotionResult& VQPromotionGradientDiscountProcessor::processWithResult(VQPromotionResult& result,
                                                                          const VQPromotionData& data)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    currentDate = data.currentDate();
    promotionRules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (promotionRules.isEmpty())
        return result;
    const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionGradientDiscount>();
    if (!rows || rows->isEmpty())
        return result;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    const VQMember* member = result.order->member.get();

    Items working;
    working.reserve(result.order->items.size());
    for (const auto& line : result.order->items)
        working.append(line->copy());

    for (const auto& [rule, own] : groupingByPromotionRules(promotionRules, *rows)) {
        for (const auto& row : own) {
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            if (!VQPromotionUtil::verifyPromotionWithPromotionRule(rule.get(), promotionCoupons,
                                                                   promotionRuleCustomerCategories, member, fit, coupon)
                || !VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule->cronExpression, rule->excludeDateTime))
                continue;
            const QString selectionUid = QString::number(static_cast<long long>(row->promotionProductSelectionRuleUid));
            const auto selectionRule = VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(selectionUid);
            if (!selectionRule && row->promotionProductSelectionRuleUid != 0)
                continue;
            const auto ruleItems = VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(selectionUid);
            Items matched = VQPromotionUtil::meetPromotionItemsInItems(working, selectionRule.get(), ruleItems);
            if (matched.isEmpty())
                continue;
            // Nothing to lower on a free line.
            if (row->preferentialType == 2) {
                matched.removeIf([](const auto& line) { return gradPriceOf(*line).isZero(); });
            }
            QList<Items> groups;
            if (row->limitSameProduct == 1) {
                for (const auto& line : matched)
                    groups.append(Items{line});
            } else {
                groups.append(matched);
            }
            for (const auto& group : groups) {
                const auto consumed = gradientDiscoutProcessorWithResult(result, *row, *rule, group);
                if (!consumed)
                    continue;
                for (const auto& line : *consumed) {
                    const auto at = std::find_if(working.begin(), working.end(),
                                                 [&](const auto& kept) { return kept->uid == line->uid; });
                    if (at != working.end())
                        working.erase(at);
                }
            }
        }
    }

    // Special-price lines get their detail once the unit reduction is known.
    for (const auto& bundle : result.gradientDiscountBundles) {
        if (bundle->preferentialType != 2)
            continue;
        for (const auto& line : bundle->items) {
            const platform::Decimal price = gradPriceOf(*line);
            if (line->quantity > 0) {
                gradMark(*line, gradDetail(line->discount, price - gradOrZero(line->netAmount) / gradUnits(line->quantity),
                                           bundle->ruleUid));
            } else {
                gradMark(*line, gradDetail(bundle->discount,
                                           price * gradSix((kGradHundred - bundle->discount) / kGradHundred),
                                           bundle->ruleUid));
            }
        }
    }

    // The pool keeps the lines no group took, in the working order.
    Items pool = result.order->items;
    Items kept;
    for (const auto& line : working) {
        const auto at = std::find_if(pool.begin(), pool.end(), [&](const auto& entry) { return entry->uid == line->uid; });
        if (at == pool.end())
            continue;
        kept.append(*at);
        pool.erase(at);
    }
    result.order->items = kept;
    return result;
}

platform::Decimal VQPromotionGradientDiscountProcessor::memberRate(const VQItem& line, const VQPromotionRule& rule,
                                                                  VQPromotionResult& result, bool& found) const
{
    found = false;
    if (!rule.enjoyCustomerDiscount || !result.order || !result.order->member)
        return kGradHundred;
    Items probe{line.copy()};
    const auto bundles = VQPromotionUtil::getProcessMemberDiscount(probe, result);
    if (bundles.isEmpty())
        return kGradHundred;
    found = true;
    return bundles.first()->discount;
}

std::optional<VQPromotionGradientDiscountProcessor::Items>
VQPromotionGradientDiscountProcessor::gradientDiscoutProcessorWithResult(VQPromotionResult& result,
                                                                        const VQPromotionGradientDiscount& row,
                                                                        const VQPromotionRule& rule, const Items& items)
{
    if (items.isEmpty())
        return std::nullopt;
    const bool memberAllowed = rule.enjoyCustomerDiscount && result.order && result.order->member;
    platform::Decimal quantitySum;
    platform::Decimal listAmount;
    platform::Decimal memberAmount;
    bool memberFound = false;
    QList<platform::Decimal> rates;
    rates.reserve(items.size());
    for (const auto& line : items) {
        const platform::Decimal price = gradPriceOf(*line);
        const platform::Decimal units = gradUnits(line->quantity);
        quantitySum = quantitySum + platform::Decimal::fromDouble(line->quantity);
        listAmount = listAmount + price * units;
        bool found = false;
        const platform::Decimal rate = memberRate(*line, rule, result, found);
        rates.append(rate);
        memberFound = memberFound || found;
        platform::Decimal unit = price;
        if (memberAllowed)
            unit = platform::Decimal::fromString(
                foundation::decimalCurrencyStringValue(price * gradSix(rate) / gradSix(kGradHundred)));
        memberAmount = memberAmount + unit * units;
    }
    const auto tier = matchPromotionGradientDiscountItem(row, quantitySum, memberAmount);
    if (!tier)
        return std::nullopt;

    auto bundle = std::make_shared<VQPromotionGradientDiscountBundle>();
    bundle->promotionGradientDiscountUid = row.uid;
    bundle->ruleUid = row.promotionRuleUid;
    bundle->preferentialType = row.preferentialType;
    bundle->discount = kGradHundred;
    bundle->items = items;

    const platform::Decimal target = calculationWithPromotionGradientDiscountBundleAmount(row, *tier, memberAmount);
    const platform::Decimal listSix = gradSix(listAmount);
    if (!memberAmount.isZero() && !listSix.isZero())
        bundle->discount = target / listSix * gradSix(kGradHundred);

    switch (row.preferentialType) {
    case 0: {
        const platform::Decimal rate = gradOrZero(tier->discount);
        for (const auto& line : items)
            gradMark(*line, gradDetail(rate, gradPriceOf(*line) * gradSix(kGradHundred - rate) / gradSix(kGradHundred),
                                       bundle->ruleUid));
        break;
    }
    case 1: {
        const platform::Decimal deduction = memberAmount - target;
        const platform::Decimal memberSix = gradSix(memberAmount);
        for (qsizetype i = 0; i < items.size(); ++i) {
            VQItem& line = *items[i];
            const platform::Decimal unit = gradPriceOf(line) * gradSix(rates[i]) / kGradHundred;
            // A free unit or a group worth nothing takes no share of the deduction.
            if (unit.isZero() || memberSix.isZero()) {
                gradMark(line, gradDetail(kGradHundred, platform::Decimal::zero(), bundle->ruleUid));
                continue;
            }
            const platform::Decimal share = unit / memberSix;
            const platform::Decimal unitDeduction = deduction * gradSix(share);
            gradMark(line, gradDetail((unit - unitDeduction) / unit * kGradHundred, unitDeduction, bundle->ruleUid));
        }
        break;
    }
    case 2: {
        bundle->discount = kGradHundred;
        const platform::Decimal special = gradOrZero(tier->specialAmount);
        for (const auto& line : items) {
            line->netAmount = foundation::notRounding(special * gradUnits(line->quantity),
                                                      platform::Decimal::RoundingMode::Bankers, 5);
            line->isGradientSpecialProduct = true;
            const platform::Decimal price = gradPriceOf(*line);
            line->discount = price.isZero() ? kGradHundred : special / price * kGradHundred;
        }
        break;
    }
    default:
        break;
    }
    if (memberFound)
        bundle->enjoyCustomerDiscount = true;
    result.gradientDiscountBundles.append(bundle);
    return items;
}

std::shared_ptr<VQPromotionGradientDiscountItem> VQPromotionGradientDiscountProcessor::matchPromotionGradientDiscountItem(
    const VQPromotionGradientDiscount& row, const platform::Decimal& itemQuantity, const platform::Decimal& itemAmount)
{
    const auto all = VQPromotionCacheOper::promotionsByClass<VQPromotionGradientDiscountItem>();
    if (!all)
        return nullptr;
    QList<std::shared_ptr<VQPromotionGradientDiscountItem>> tiers;
    for (const auto& tier : *all) {
        if (tier && tier->promotionGradientDiscountUid == row.uid)
            tiers.append(tier);
    }
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) {
        return gradOrZero(a->requireQuantity) > gradOrZero(b->requireQuantity);
    });
    const platform::Decimal& measure = row.discountType == 0 ? itemQuantity : itemAmount;
    for (const auto& tier : tiers) {
        if (gradOrZero(tier->requireQuantity) <= measure)
            return tier;
    }
    return nullptr;
}

platform::Decimal VQPromotionGradientDiscountProcessor::calculationWithPromotionGradientDiscountBundleAmount(
    const VQPromotionGradientDiscount& row, const VQPromotionGradientDiscountItem& tier, const platform::Decimal& amount)
{
    platform::Decimal after;
    switch (row.preferentialType) {
    case 0:
        after = amount * gradSix(gradOrZero(tier.discount) / kGradHundred);
        break;
    case 1:
        after = amount - gradOrZero(tier.deductAmount);
        break;
    case 2:
        after = gradOrZero(tier.specialAmount);
        break;
    default:
        break;
    }
    return after > platform::Decimal::zero() ? after : platform::Decimal::zero();
}
