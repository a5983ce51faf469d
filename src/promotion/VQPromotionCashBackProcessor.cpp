#include "promotion/VQPromotionCashBackProcessor.h"

#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/VQParseCronExpression.h"
#include "members/VQMember.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionCashBackBundle.h"
#include "promotion/VQPromotionCashBackExtension.h"
#include "promotion/VQPromotionCombosBundle.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/VQPromotionProductSelectionRuleItem.h"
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

using Items = VQPromotionCashBackProcessor::Items;

const platform::Decimal kCashHundred(100);
const QString kCashBackCode = QStringLiteral("PROMOTION_CASH_BACK");

platform::Decimal cashValueOr(const platform::Decimal& value, const platform::Decimal& fallback)
{
    return value.isNaN() ? fallback : value;
}

platform::Decimal cashSixDecimals(const platform::Decimal& value)
{
    return foundation::toDecimalNumber(value.doubleValue());
}

std::shared_ptr<VQDiscountDetail> cashComboDetail(const VQItem& line)
{
    for (const auto& detail : line.discountDetails) {
        if (detail && detail->discountType == QLatin1String("PROMOTION_COMBO"))
            return detail;
    }
    return nullptr;
}

} // namespace

Items VQPromotionCashBackProcessor::memberDiscountItemsWithResult(const VQPromotionResult& result)
{
    Items items;
    for (const auto& bundle : result.memberBundles) {
        if (bundle->item)
            items.append(bundle->item);
    }
    return items;
}

Items VQPromotionCashBackProcessor::comboBundlesDiscountItemsWithResult(const VQPromotionResult& result)
{
    Items items;
    for (const auto& bundle : result.comboBundles) {
        for (const auto& line : bundle->combosList) {
            if (line)
                items.append(line);
        }
    }
    return items;
}

VQPromotionResult& VQPromotionCashBackProcessor::processWithResult(VQPromotionResult& result,
                                                                  const VQPromotionData& data)
{
    if (!result.order)
        return result;
    Items memberItems = memberDiscountItemsWithResult(result);
    Items& unclaimed = result.order->items;
    const Items combos = comboBundlesDiscountItemsWithResult(result);
    comboLines_.clear();
    for (const auto& line : combos)
        comboLines_.insert(line.get());
    if (!combos.isEmpty())
        (memberItems.isEmpty() ? unclaimed : memberItems).append(combos);
    // Combo lines lent to the open pool go back to their combo whatever happens:
    // left there, the left-over step and the member discount would price them twice.
    struct ComboReturn {
        Items& pool;
        const QSet<const VQItem*>& combo;
        ~ComboReturn()
        {
            if (!combo.isEmpty())
                pool.removeIf([this](const auto& line) { return combo.contains(line.get()); });
        }
    } comboReturn{unclaimed, comboLines_};
    // A sale with a redemption gets no cash back.
    if ((memberItems.isEmpty() && unclaimed.isEmpty()) || !result.redemptionBundles.isEmpty())
        return result;
    currentDate = data.currentDate();
    const auto rules = VQPromotionCacheOper::promotionRulesWithType(ruleType());
    if (rules.isEmpty())
        return result;
    const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionCashBack>();
    if (!rows || rows->isEmpty())
        return result;
    promotionRules = rules;
    promotionCoupons = VQPromotionCacheOper::promotionCouponsWithType(ruleType());
    promotionRuleCustomerCategories = VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(ruleType());

    const VQMember* member = result.order->member.get();
    QList<std::shared_ptr<VQPromotionCashBack>> candidates;
    ExtensionMap extensions;
    for (const auto& [rule, own] : VQPromotionUtil::groupingByPromotionRules(rules, *rows)) {
        for (const auto& row : own) {
            int fit = 1;
            std::shared_ptr<VQPromotionCoupon> coupon;
            if (!VQPromotionUtil::verifyPromotionWithPromotionRule(rule.get(), promotionCoupons,
                                                                   promotionRuleCustomerCategories, member, fit, coupon)
                || !VQParseCronExpression::canUseRuleAtTheTime(currentDate, rule->cronExpression,
                                                               rule->excludeDateTime))
                continue;
            auto extension = std::make_shared<VQPromotionCashBackExtension>();
            extension->promotionUid = row->uid;
            extension->ruleUid = rule->uid;
            extension->enjoyCustomerDiscount = rule->enjoyCustomerDiscount;
            extension->fitCouponQuantity = std::min(row->stackableQuantity, static_cast<std::int32_t>(fit));
            extensions.insert(QString::number(row->uid), extension);
            candidates.append(row);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return cashValueOr(a->backAmount, platform::Decimal::zero()) > cashValueOr(b->backAmount, platform::Decimal::zero());
    });
    for (const auto& promotion : candidates) {
        processPromotionWithResult(result, *promotion, memberItems, extensions, true);
        processPromotionWithResult(result, *promotion, unclaimed, extensions, false);
    }
    return result;
}

void VQPromotionCashBackProcessor::processPromotionWithResult(VQPromotionResult& result,
                                                              const VQPromotionCashBack& promotion, Items& items,
                                                              const ExtensionMap& promotionUidAndExtensionMap,
                                                              bool isMemberDiscount)
{
    const auto extension = promotionUidAndExtensionMap.value(QString::number(promotion.uid));
    if (!extension || (isMemberDiscount && !extension->enjoyCustomerDiscount))
        return;
    std::shared_ptr<VQPromotionProductSelectionRule> selectionRule;
    QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>> ruleItems;
    if (promotion.promotionProductSelectionRuleUid != 0) {
        const QString key = QString::number(promotion.promotionProductSelectionRuleUid);
        selectionRule = VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(key);
        if (!selectionRule)
            return;
        ruleItems = VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(key);
    }
    const Items qualifying = VQPromotionUtil::meetPromotionItemsInItems(items, selectionRule.get(), ruleItems);
    if (qualifying.isEmpty())
        return;
    if (isMemberDiscount) {
        // Only the member discount's writes to the line are wanted here.
        for (const auto& line : qualifying) {
            Items one{line};
            (void)VQPromotionUtil::getProcessMemberDiscount(one, result);
        }
    }
    // An old-form combo's lines carry no combo group, so the total would read
    // them at their list price: they count at their combo rate like the rest.
    Items counted;
    counted.reserve(qualifying.size());
    for (const auto& line : qualifying) {
        const auto comboDetail = comboLines_.contains(line.get()) && line->comboGroupUid == 0 ? cashComboDetail(*line) : nullptr;
        if (!comboDetail) {
            counted.append(line);
            continue;
        }
        auto copy = line->copy();
        copy->discount = comboDetail->discountRate;
        counted.append(copy);
    }
    const platform::Decimal total = VQPromotionUtil::totalAmountWithItems(counted);
    const platform::Decimal required = cashValueOr(promotion.requireAmount, platform::Decimal::zero());
    if (total < required)
        return;
    std::int32_t multiple = extension->fitCouponQuantity;
    if (!required.isZero()) {
        const double whole = std::floor((total / required).doubleValue());
        if (whole < multiple)
            multiple = static_cast<std::int32_t>(whole);
    }

    auto bundle = std::make_shared<VQPromotionCashBackBundle>();
    bundle->multiple = multiple;
    bundle->ruleUid = promotion.ruleUid;
    bundle->promotionUid = promotion.uid;
    platform::Decimal back = cashValueOr(promotion.backAmount, platform::Decimal::zero()) * platform::Decimal(multiple);
    platform::Decimal rest = total - back;
    if (rest.isNegative()) {
        rest = platform::Decimal::zero();
        back = total;
    }
    const platform::Decimal paidPercent = total.isZero() ? kCashHundred : rest / total * kCashHundred;
    const platform::Decimal share = (kCashHundred - paidPercent) / kCashHundred;
    const platform::Decimal cashRate = total.isZero() ? kCashHundred : (total - back) / total * kCashHundred;

    QSet<std::int64_t> taken;
    Items joined;
    for (const auto& line : qualifying) {
        auto copy = line->copy();
        platform::Decimal paid = cashValueOr(line->discount, kCashHundred);
        bool comboLine = false;
        if (line->comboGroupUid > 0 || comboLines_.contains(line.get())) {
            if (const auto comboDetail = cashComboDetail(*copy)) {
                paid = comboDetail->discountRate;
                comboLine = true;
            }
        }
        copy->discountTypes.append(kCashBackCode);
        copy->discountType = 1;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = kCashBackCode;
        detail->discountRuleUid = bundle->ruleUid;
        detail->discountAmount = cashValueOr(line->productSellingPrice, platform::Decimal::zero())
            * cashSixDecimals(paid) / kCashHundred * share;
        detail->discountRate = cashRate;
        copy->discountDetails.append(detail);
        if (comboLine) {
            // A combo line stays priced by its combo; it carries the cash back for the record.
            line->discountDetails = copy->discountDetails;
            line->discountTypes = copy->discountTypes;
        } else {
            copy->comboGroupUid = 0;
            joined.append(copy);
        }
        taken.insert(line->uid);
    }
    bundle->items = joined;
    bundle->requireAmount = promotion.requireAmount;
    bundle->backAmount = total < back ? total : back;

    if (isMemberDiscount && !joined.isEmpty()) {
        bundle->enjoyCustomerDiscount = true;
        QSet<const VQPromotionMemberBundle*> priced;
        for (const auto& memberBundle : result.memberBundles) {
            if (!memberBundle->item)
                continue;
            for (const auto& line : joined) {
                if (line->productUid != memberBundle->item->productUid)
                    continue;
                priced.insert(memberBundle.get());
                const auto first = line->discountDetails.first();
                if (first->discountType != QLatin1String("CUSTOMER_DISCOUNT"))
                    continue;
                const platform::Decimal memberPrice
                    = cashValueOr(memberBundle->item->productSellingPrice, platform::Decimal::zero())
                    - cashValueOr(first->discountAmount, platform::Decimal::zero());
                const auto& last = line->discountDetails.last();
                last->discountRate = memberPrice.isZero()
                    ? kCashHundred
                    : (memberPrice - last->discountAmount) / memberPrice * kCashHundred;
            }
        }
        // Those lines are priced through the cash back now.
        result.memberBundles.removeIf([&](const auto& memberBundle) { return priced.contains(memberBundle.get()); });
    }
    if (!isMemberDiscount && extension->enjoyCustomerDiscount && !joined.isEmpty())
        bundle->enjoyCustomerDiscount = true;
    result.cashBackBundles.append(bundle);
    items.removeIf([&](const auto& line) { return taken.contains(line->uid); });
}
