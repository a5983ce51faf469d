#include "promotion/VQPromotionDiscountProcessor.h"

#include "core/options/VQUserConfigAssist.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/VQParseCronExpression.h"
#include "members/VQShoppingCard.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionDiscount.h"
#include "promotion/VQPromotionDiscountBundle.h"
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
#include <cmath>
#include <limits>

namespace {

using Bundles = VQPromotionDiscountProcessor::Bundles;

const platform::Decimal kDiscountHundred(100);

platform::Decimal discPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

platform::Decimal discUnits(double quantity)
{
    return foundation::toDecimalNumber(quantity);
}

// A decimal through its double printed with six decimals, as the budget step
// reads its rates and reductions.
platform::Decimal discSixDecimals(const platform::Decimal& value)
{
    return foundation::toDecimalNumber(value.doubleValue());
}

Bundles discBundlesOfRule(const Bundles& all, std::int64_t ruleUid)
{
    Bundles own;
    for (const auto& bundle : all) {
        if (bundle->ruleUid == ruleUid)
            own.append(bundle);
    }
    return own;
}

void discDropBundle(VQPromotionResult& result, const std::shared_ptr<VQPromotionDiscountBundle>& bundle)
{
    result.discountBundles.removeOne(bundle);
}

// The whole discUnits of a budget over a unit reduction, as a 32-bit count.
std::int64_t discWholeUnits(const platform::Decimal& budget, const platform::Decimal& reduction)
{
    const double discUnits = std::floor((budget / reduction).doubleValue());
    return static_cast<std::int64_t>(std::clamp(discUnits, 0.0, double(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

void VQVerifyPromotionRule::addPromotionDiscount(const std::shared_ptr<VQPromotionDiscount>& row)
{
    if (disCounts.isEmpty() || minDiscount > row->discount)
        minDiscount = row->discount;
    disCounts.append(row);
    std::stable_sort(disCounts.begin(), disCounts.end(),
                     [](const auto& a, const auto& b) { return a->discount < b->discount; });
}

VQPromotionResult& VQPromotionDiscountProcessor::processWithResult(VQPromotionResult& result,
                                                                  const VQPromotionData& data)
{
    if (!result.order || result.order->items.isEmpty())
        return result;
    RowList<VQPromotionRule> rules;
    for (const auto& rule : VQPromotionCacheOper::promotionRulesWithType(ruleType())) {
        if (addPromotionRule(result, *rule))
            rules.append(rule);
    }
    if (rules.isEmpty())
        return result;
    const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionDiscount>();
    if (!rows || rows->isEmpty())
        return result;
    std::stable_sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) {
        if (a->endDate != b->endDate)
            return a->endDate < b->endDate;
        return a->startDate < b->startDate;
    });
    currentDate = data.currentDate();
    promotionRules = rules;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());
    newProcessWithResult(result, getVerifyRulesWithResult(result, *rows));
    return result;
}

bool VQPromotionDiscountProcessor::addPromotionRule(const VQPromotionResult& result, const VQPromotionRule& rule) const
{
    if (rule.useType != 2 || rule.shoppingCardRuleUserId < 1)
        return true;
    if (!VQUserConfigAssist::isSelectShoppingCard())
        return false;
    return std::any_of(result.shoppingCardList.begin(), result.shoppingCardList.end(), [&](const auto& card) {
        return card && card->ShoppingCardRuleUid == rule.shoppingCardRuleUid;
    });
}

bool VQPromotionDiscountProcessor::usable(const VQPromotionRule& rule, const VQPromotionResult& result,
                                          int& fitCouponQuantity, std::shared_ptr<VQPromotionCoupon>& coupon) const
{
    fitCouponQuantity = 1;
    coupon.reset();
    const VQMember* member = result.order ? result.order->member.get() : nullptr;
    return VQPromotionUtil::verifyPromotionWithPromotionRule(&rule, promotionCoupons, promotionRuleCustomerCategories,
                                                            member, fitCouponQuantity, coupon)
        && VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule.cronExpression, rule.excludeDateTime);
}

QList<std::shared_ptr<VQVerifyPromotionRule>> VQPromotionDiscountProcessor::getVerifyRulesWithResult(
    const VQPromotionResult& result, const QList<std::shared_ptr<VQPromotionDiscount>>& rows)
{
    QList<std::shared_ptr<VQVerifyPromotionRule>> verified;
    for (const auto& rule : promotionRules) {
        int fit = 1;
        std::shared_ptr<VQPromotionCoupon> coupon;
        if (!usable(*rule, result, fit, coupon))
            continue;
        // The rule's rows, deepest rate last as they arrive; the verified rule re-sorts them.
        QList<std::shared_ptr<VQPromotionDiscount>> own;
        for (const auto& row : rows) {
            if (row->ruleUid == rule->uid)
                own.append(row);
        }
        std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a->discount > b->discount; });
        if (own.isEmpty())
            continue;
        auto entry = std::make_shared<VQVerifyPromotionRule>();
        entry->rule = rule;
        for (const auto& row : own)
            entry->addPromotionDiscount(row);
        verified.append(entry);
    }
    std::stable_sort(verified.begin(), verified.end(),
                     [](const auto& a, const auto& b) { return a->minDiscount < b->minDiscount; });
    return verified;
}

void VQPromotionDiscountProcessor::newProcessWithResult(VQPromotionResult& result,
                                                        QList<std::shared_ptr<VQVerifyPromotionRule>> rules)
{
    // Each pass either drops a rule or ends, so this runs at most once per rule.
    while (true) {
        QList<std::shared_ptr<VQVerifyPromotionRule>> dropped;
        for (const auto& verified : rules) {
            const VQPromotionRule& rule = *verified->rule;
            const Bundles before = result.discountBundles;
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            const bool ok = usable(rule, result, fit, coupon);
            if (ok) {
                for (const auto& row : verified->disCounts)
                    processPromotionWithResult(result, *row);
            }
            if (coupon && coupon->usageLimitAmountType == 1)
                limitMaxAmountWithResult(result, rule, *coupon);
            else
                limitMaxDiscountableQuantityWithResult(result, rule, fit);

            if (rule.useType != 2 || rule.shoppingCardRuleUserId <= 0 || !VQUserConfigAssist::isSelectShoppingCard())
                continue;
            Bundles added;
            for (const auto& bundle : result.discountBundles) {
                if (!before.contains(bundle))
                    added.append(bundle);
            }
            if (added.isEmpty())
                continue;
            platform::Decimal balance;
            for (const auto& card : result.shoppingCardList) {
                if (card && card->ShoppingCardRuleUid == rule.shoppingCardRuleUid) {
                    balance = card->balance.isNaN() ? platform::Decimal::zero() : card->balance;
                    break;
                }
            }
            platform::Decimal payable;
            for (const auto& bundle : added)
                payable = payable + discPriceOf(*bundle->item) * bundle->discount / kDiscountHundred * discUnits(bundle->item->quantity);
            if (payable > balance) {
                for (const auto& bundle : added) {
                    addProductWithResult(result, *bundle->item, bundle->item->quantity);
                    discDropBundle(result, bundle);
                }
                dropped.append(verified);
            }
        }
        if (dropped.isEmpty())
            return;
        for (const auto& rule : dropped)
            rules.removeOne(rule);
    }
}

void VQPromotionDiscountProcessor::processPromotionWithResult(VQPromotionResult& result, const VQPromotionDiscount& row)
{
    auto& pool = result.order->items;
    VQPromotionUtil::Items copies;
    copies.reserve(pool.size());
    for (const auto& line : pool)
        copies.append(line->copy());
    const QString selectionUid = QString::number(static_cast<long long>(row.promotionProductSelectionRuleUid));
    const auto selectionRule = VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(selectionUid);
    if (row.promotionProductSelectionRuleUid != 0 && !selectionRule)
        return;
    const auto ruleItems = VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(
        selectionRule ? QString::number(static_cast<long long>(selectionRule->uid)) : QStringLiteral("0"));
    const auto matched = VQPromotionUtil::meetPromotionItemsInItems(copies, selectionRule.get(), ruleItems);

    QSet<qsizetype> taken;
    for (const auto& line : matched) {
        if (row.productUid != 0 && line->productUid != row.productUid)
            continue;
        const qsizetype position = copies.indexOf(line);
        if (position < 0 || taken.contains(position))
            continue;
        auto copy = line->copy();
        copy->comboGroupUid = 0;
        copy->isDiscount = false;
        copy->discountTypes.append(discountTypeCode());
        copy->discountType = 1;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = discountTypeCode();
        detail->discountRate = row.discount;
        detail->discountRuleUid = row.ruleUid;
        detail->discountAmount = discPriceOf(*copy) * (kDiscountHundred - row.discount) / kDiscountHundred;
        copy->discountDetails.append(detail);
        auto bundle = std::make_shared<VQPromotionDiscountBundle>();
        bundle->item = copy;
        bundle->discount = row.discount;
        bundle->promotionUid = row.uid;
        bundle->ruleUid = row.ruleUid;
        result.discountBundles.append(bundle);
        taken.insert(position);
    }
    if (taken.isEmpty())
        return;
    VQPromotionUtil::Items left;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (!taken.contains(i))
            left.append(copies[i]);
    }
    pool = left;
}

void VQPromotionDiscountProcessor::limitMaxDiscountableQuantityWithResult(VQPromotionResult& result,
                                                                          const VQPromotionRule& rule,
                                                                          int fitCouponQuantity)
{
    const std::int64_t maximum = static_cast<std::int64_t>(rule.maxDiscountableQuantity) * fitCouponQuantity;
    if (maximum < 1 || result.discountBundles.isEmpty())
        return;
    Bundles own = discBundlesOfRule(result.discountBundles, rule.uid);
    std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) {
        if (a->discount != b->discount)
            return a->discount > b->discount;
        return discPriceOf(*a->item) < discPriceOf(*b->item);
    });
    // The smallest reductions go back first, the cheaper line among equal rates.
    while (getQuantityWithDiscountBundles(own) > static_cast<double>(maximum)) {
        const auto bundle = getDiscountBundleWithDiscountBundles(own);
        if (!bundle)
            break;
        bundle->item->quantity -= 1;
        addProductWithResult(result, *bundle->item, 1);
        if (bundle->item->quantity <= 0) {
            own.removeOne(bundle);
            discDropBundle(result, bundle);
        }
    }
}

void VQPromotionDiscountProcessor::limitMaxAmountWithResult(VQPromotionResult& result, const VQPromotionRule& rule,
                                                            const VQPromotionCoupon& coupon)
{
    platform::Decimal budget = coupon.usageLimitAmount.isNaN() ? platform::Decimal::zero() : coupon.usageLimitAmount;
    Bundles own = discBundlesOfRule(result.discountBundles, rule.uid);
    const bool cheapestFirst = rule.discountHighPriceProductFirst == 1;
    std::stable_sort(own.begin(), own.end(), [&](const auto& a, const auto& b) {
        return cheapestFirst ? discPriceOf(*a->item) < discPriceOf(*b->item) : discPriceOf(*a->item) > discPriceOf(*b->item);
    });
    for (const auto& bundle : own) {
        VQItem& line = *bundle->item;
        if (budget.isZero() || budget.isNegative()) {
            addProductWithResult(result, line, line.quantity);
            line.quantity = 0;
            discDropBundle(result, bundle);
            continue;
        }
        bundle->enjoyMaxCouponAmount = true;
        platform::Decimal base = discPriceOf(line);
        if (rule.enjoyCustomerDiscount) {
            VQPromotionUtil::Items probe{line.copy()};
            const auto member = VQPromotionUtil::getProcessMemberDiscount(probe, result);
            if (member.isEmpty())
                continue;
            base = discPriceOf(line) * discSixDecimals(member.first()->discount) / kDiscountHundred;
        }
        const platform::Decimal reduction = discSixDecimals(base * discSixDecimals(kDiscountHundred - bundle->discount) / kDiscountHundred);
        const double quantity = line.quantity;
        // Nothing to spend on a unit that is not reduced: it keeps its rate.
        if (reduction.isZero() || reduction.isNegative())
            continue;
        const std::int64_t covered = discWholeUnits(budget, reduction);
        const auto firstDetail = line.discountDetails.isEmpty() ? nullptr : line.discountDetails.first();
        if (static_cast<double>(covered) >= quantity) {
            budget = budget - reduction * discUnits(quantity);
            if (rule.enjoyCustomerDiscount && firstDetail)
                firstDetail->discountAmount = reduction;
            continue;
        }
        // Whole discUnits only: the budget's last unit is a unit of its own, and
        // what the bundle does not keep, a fraction included, goes back at
        // normal price.
        double kept = static_cast<double>(covered);
        if (covered > 0) {
            if (firstDetail) {
                firstDetail->discountAmount = reduction;
                firstDetail->discountRate = (base - reduction) / base * kDiscountHundred;
                bundle->discount = firstDetail->discountRate;
            }
            budget = budget - reduction * discUnits(kept);
        }
        double rest = quantity - kept;
        line.quantity = kept;
        if (rest >= 1) {
            addLastCouponProductBundlesWithResult(result, *bundle, base, budget);
            budget = platform::Decimal::zero();
            rest -= 1;
        }
        if (rest > 0)
            addProductWithResult(result, line, rest);
        if (line.quantity <= 0)
            discDropBundle(result, bundle);
    }
}

void VQPromotionDiscountProcessor::addLastCouponProductBundlesWithResult(VQPromotionResult& result,
                                                                         const VQPromotionDiscountBundle& bundle,
                                                                         const platform::Decimal& initAmount,
                                                                         const platform::Decimal& maxAmount)
{
    const QString code = QString::fromLatin1(promotioncodes::kDiscount);
    auto line = bundle.item->copy();
    line->quantity = 1;
    line->comboGroupUid = 0;
    line->isDiscount = false;
    line->discountTypes = {code};
    line->discountDetails.clear();
    line->discountType = 1;
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = code;
    // A base of 0 leaves nothing to reduce.
    detail->discountRate = initAmount.isZero() ? kDiscountHundred : (initAmount - maxAmount) / initAmount * kDiscountHundred;
    detail->discountRuleUid = bundle.ruleUid;
    detail->discountAmount = initAmount.isZero() ? platform::Decimal::zero() : maxAmount;
    line->discountDetails.append(detail);
    auto last = std::make_shared<VQPromotionDiscountBundle>();
    last->item = line;
    last->enjoyMaxCouponAmount = true;
    last->promotionUid = bundle.promotionUid;
    last->ruleUid = bundle.ruleUid;
    last->discount = detail->discountRate;
    result.discountBundles.append(last);
}

void VQPromotionDiscountProcessor::addProductWithResult(VQPromotionResult& result, const VQItem& item, double quantity)
{
    auto back = item.copy();
    back->quantity = quantity;
    VQPromotionUtil::resetPromotionByItem(*back);
    VQPromotionUtil::addItem(back, result.order->items);
}

std::shared_ptr<VQPromotionDiscountBundle> VQPromotionDiscountProcessor::getDiscountBundleWithDiscountBundles(
    const Bundles& bundles)
{
    for (const auto& bundle : bundles) {
        if (bundle->item->quantity >= 1)
            return bundle;
    }
    return nullptr;
}

double VQPromotionDiscountProcessor::getQuantityWithDiscountBundles(const Bundles& bundles)
{
    double sum = 0;
    for (const auto& bundle : bundles)
        sum += bundle->item->quantity;
    return sum;
}
