#include "promotion/VQPromotionMemberProcessor.h"

#include "foundation/money/DecimalHelpers.h"
#include "members/VQMember.h"
#include "promotion/VQPromotionCashBackBundle.h"
#include "promotion/VQPromotionDiscountBundle.h"
#include "promotion/VQPromotionGiftBundle.h"
#include "promotion/VQPromotionGradientDiscountBundle.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionRedemptionBundle.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionSecondDiscountsBundle.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <optional>

namespace {

const platform::Decimal kStackHundred(100);
const QString kStackedMemberCode = QStringLiteral("CUSTOMER_DISCOUNT");

platform::Decimal memprocPriceOf(const VQItem& line)
{
    return line.productSellingPrice.isNaN() ? platform::Decimal::zero() : line.productSellingPrice;
}

platform::Decimal memprocSixDecimals(const platform::Decimal& value)
{
    return foundation::toDecimalNumber(value.doubleValue());
}

// The member rate of a line: the first bundle the member discount of lines
// gives a copy of it; none when it gives none.
std::optional<platform::Decimal> memprocMemberRate(const VQItem& line, VQPromotionResult& result)
{
    VQPromotionUtil::Items probe{line.copy()};
    const auto bundles = VQPromotionUtil::getProcessMemberDiscount(probe, result);
    if (bundles.isEmpty())
        return std::nullopt;
    return bundles.first()->discount;
}

std::shared_ptr<VQDiscountDetail> memprocMemberDetail(const VQItem& line, const platform::Decimal& rate)
{
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = kStackedMemberCode;
    detail->discountRate = rate;
    detail->discountAmount = rate.isNaN() ? platform::Decimal::zero() : memprocPriceOf(line) * (kStackHundred - rate) / kStackHundred;
    return detail;
}

} // namespace

VQPromotionResult& VQPromotionMemberProcessor::processWithResult(VQPromotionResult& result,
                                                                const VQPromotionData& data)
{
    if (!result.order || !result.order->member)
        return result;
    promotionRules = data.promotionRules();
    currentDate = data.currentDate();
    processEnjoyCustomerDiscountOnDiscountPromotion(result);
    if (result.order->items.isEmpty())
        return result;
    VQPromotionUtil::Items lines;
    for (const auto& line : result.order->items)
        lines.append(line->copy());
    result.memberBundles.append(VQPromotionUtil::getProcessMemberDiscount(lines, result));
    result.order->items = lines;
    return result;
}

void VQPromotionMemberProcessor::processEnjoyCustomerDiscountOnDiscountPromotion(VQPromotionResult& result)
{
    customerDiscountGift(result);
    customerDiscountDiscount(result);
    customerDiscountSecondDiscounts(result);
    customerDiscountRedemption(result);
    customerDiscountGradient(result);
    cusetomerDiscountCashBack(result);
}

bool VQPromotionMemberProcessor::ruleAllowsMemberDiscount(std::int64_t ruleUid) const
{
    for (const auto& rule : promotionRules) {
        if (rule->uid == ruleUid)
            return rule->enjoyCustomerDiscount;
    }
    return false;
}

void VQPromotionMemberProcessor::customerDiscountGift(VQPromotionResult& result)
{
    for (const auto& bundle : result.giftBundles) {
        if (!ruleAllowsMemberDiscount(bundle->ruleUid))
            continue;
        VQPromotionUtil::Items probe = bundle->giftItems;
        if (VQPromotionUtil::getProcessMemberDiscount(probe, result).isEmpty())
            continue;
        bundle->enjoyCustomerDiscount = true;
        const auto stack = [&](VQItem& line, bool gift) {
            line.discountTypes.append(kStackedMemberCode);
            line.discountType = 1;
            if (const auto rate = memprocMemberRate(line, result))
                line.memberDiscount = *rate;
            const auto first = line.discountDetails.isEmpty() ? nullptr : line.discountDetails.first();
            const auto detail = memprocMemberDetail(line, line.memberDiscount);
            line.discountDetails.append(detail);
            // The gift's own detail takes what the member discount leaves: the line stays free.
            if (gift && first)
                first->discountAmount = memprocPriceOf(line) - detail->discountAmount;
        };
        for (const auto& line : bundle->giftItems)
            stack(*line, true);
        for (const auto& line : bundle->requireItems)
            stack(*line, false);
    }
}

void VQPromotionMemberProcessor::customerDiscountDiscount(VQPromotionResult& result)
{
    const VQMember& member = *result.order->member;
    for (const auto& bundle : result.discountBundles) {
        if (!ruleAllowsMemberDiscount(bundle->ruleUid))
            continue;
        VQItem& line = *bundle->item;
        const auto rate = memprocMemberRate(line, result);
        if (!rate)
            continue;
        bundle->enjoyCustomerDiscount = true;
        line.discountTypes.append(kStackedMemberCode);
        line.discountType = 1;
        bundle->discount = bundle->discount * *rate / kStackHundred;
        line.memberDiscount = member.memberDiscountDecimalNumber();
        VQPromotionResult::removeDiscountDetail(kStackedMemberCode, line);
        line.discountDetails.append(memprocMemberDetail(line, *rate));
        const platform::Decimal base = memprocPriceOf(line) * memprocSixDecimals(*rate / kStackHundred);
        for (const auto& detail : line.discountDetails) {
            if (detail->discountType != QLatin1String("PROMOTION_PRODUCT_DISCOUNT"))
                continue;
            if (bundle->enjoyMaxCouponAmount) {
                const platform::Decimal hundredth = memprocSixDecimals(base / kStackHundred);
                // A unit priced 0 keeps its rate: there is nothing to divide.
                if (!hundredth.isZero())
                    detail->discountRate = (base - detail->discountAmount) / hundredth;
                bundle->discount = detail->discountRate * *rate / kStackHundred;
            } else {
                detail->discountAmount = base * memprocSixDecimals((kStackHundred - detail->discountRate) / kStackHundred);
            }
        }
    }
}

void VQPromotionMemberProcessor::customerDiscountSecondDiscounts(VQPromotionResult& result)
{
    const VQMember& member = *result.order->member;
    for (const auto& bundle : result.secondDiscountsBundles) {
        if (!ruleAllowsMemberDiscount(bundle->ruleUid))
            continue;
        VQItem& required = *bundle->requiredItem;
        const auto requiredRate = memprocMemberRate(required, result);
        if (!requiredRate)
            continue;
        bundle->enjoyCustomerDiscount = true;
        required.discountTypes.append(kStackedMemberCode);
        required.discountDetails.append(memprocMemberDetail(required, *requiredRate));
        required.memberDiscount = member.discount;
        required.discount = member.discount;
        VQItem& second = *bundle->secondDiscountsItem;
        if (second.discountDetails.isEmpty())
            continue;
        // A second unit without a member rate of its own keeps its discount alone.
        const auto secondRate = memprocMemberRate(second, result);
        if (!secondRate)
            continue;
        const auto own = second.discountDetails.first();
        second.discountTypes.append(kStackedMemberCode);
        const auto detail = memprocMemberDetail(second, *secondRate);
        own->discountAmount = (memprocPriceOf(second) - detail->discountAmount) * (kStackHundred - own->discountRate) / kStackHundred;
        second.discountDetails.append(detail);
        second.discount = *secondRate * memprocSixDecimals(own->discountRate) / kStackHundred;
    }
}

void VQPromotionMemberProcessor::customerDiscountRedemption(VQPromotionResult& result)
{
    const VQMember& member = *result.order->member;
    for (const auto& bundle : result.redemptionBundles) {
        if (!bundle->enjoyCustomerDiscount)
            continue;
        for (const auto& line : result.remainingItems) {
            const auto rate = memprocMemberRate(*line, result);
            if (!rate)
                continue;
            line->discountTypes.append(kStackedMemberCode);
            line->memberDiscount = *rate;
            line->discount = *rate;
            line->discountDetails.append(memprocMemberDetail(*line, *rate));
        }
        for (const auto& line : bundle->redemptionItems) {
            const auto rate = memprocMemberRate(*line, result);
            if (!rate)
                continue;
            line->discountTypes.append(kStackedMemberCode);
            line->memberDiscount = member.discount;
            line->discount = member.discount;
            line->discountDetails.append(memprocMemberDetail(*line, *rate));
        }
    }
}

void VQPromotionMemberProcessor::customerDiscountGradient(VQPromotionResult& result)
{
    const QString gradientCode = QStringLiteral("PROMOTION_GRADIENT_DISCOUNT");
    for (const auto& bundle : result.gradientDiscountBundles) {
        if (!ruleAllowsMemberDiscount(bundle->ruleUid))
            continue;
        VQPromotionUtil::Items probe = bundle->items;
        const auto tested = VQPromotionUtil::getProcessMemberDiscount(probe, result);
        if (tested.isEmpty())
            continue;
        bundle->enjoyCustomerDiscount = true;
        bundle->discount = bundle->discount * tested.first()->discount / kStackHundred;
        for (const auto& line : bundle->items) {
            // A line without a member rate of its own keeps its tier alone: the
            // processor counted it at its full price.
            const auto rate = memprocMemberRate(*line, result);
            if (!rate)
                continue;
            line->discountTypes.append(kStackedMemberCode);
            line->discountType = 1;
            line->memberDiscount = *rate;
            line->discountDetails.append(memprocMemberDetail(*line, *rate));
            const platform::Decimal base = memprocPriceOf(*line) * memprocSixDecimals(*rate / kStackHundred);
            for (const auto& detail : line->discountDetails) {
                if (detail->discountType != gradientCode)
                    continue;
                if (bundle->preferentialType == 0) {
                    detail->discountAmount
                        = base * memprocSixDecimals((kStackHundred - detail->discountRate) / kStackHundred);
                } else if (bundle->preferentialType == 2) {
                    // The special price stays what the unit pays: its rate is now of the member price.
                    const platform::Decimal units = memprocSixDecimals(foundation::toDecimalNumber(line->quantity));
                    const platform::Decimal sixBase = memprocSixDecimals(base);
                    if (units.isZero() || sixBase.isZero() || line->netAmount.isNaN())
                        continue;
                    detail->discountRate = line->netAmount / units / sixBase * kStackHundred;
                }
                // A deduction was already spread over the member prices.
            }
        }
    }
}

void VQPromotionMemberProcessor::cusetomerDiscountCashBack(VQPromotionResult& result)
{
    for (const auto& bundle : result.cashBackBundles) {
        if (!bundle->enjoyCustomerDiscount)
            continue;
        for (const auto& line : bundle->items) {
            const auto rate = memprocMemberRate(*line, result);
            if (!rate)
                continue;
            line->discountTypes.append(kStackedMemberCode);
            const auto first = line->discountDetails.isEmpty() ? nullptr : line->discountDetails.first();
            line->discountDetails.append(memprocMemberDetail(*line, *rate));
            line->memberDiscount = *rate;
            line->discount = *rate;
            if (!first)
                continue;
            // The cash back keeps its amount; its rate is now of the member price.
            const platform::Decimal base = memprocPriceOf(*line) * memprocSixDecimals(*rate) / kStackHundred;
            const platform::Decimal sixBase = memprocSixDecimals(base);
            if (!sixBase.isZero())
                first->discountRate = (base - first->discountAmount) / sixBase * kStackHundred;
        }
    }
}
