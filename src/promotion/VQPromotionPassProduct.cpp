// A member's pass products (count cards) pay for the lines they cover before
// the processors run, once the cashier said yes.
#include "promotion/VQPromotion.h"

#include "foundation/money/DecimalHelpers.h"
#include "members/VQCustomerPassProduct.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductManager.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

const QString kPassCode = QStringLiteral("CUSTOMER_PASS_PRODUCT_DISCOUNT");
const platform::Decimal kPassHundred(100);

platform::Decimal passValueOr(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

QJsonObject passCost(std::int64_t cardUid, double uses, const platform::Decimal& unitPrice)
{
    return QJsonObject{{QStringLiteral("uid"), QString::number(cardUid)},
                       {QStringLiteral("useTime"), uses},
                       {QStringLiteral("unitPrice"), unitPrice.doubleValue()},
                       {QStringLiteral("totalAmount"), (unitPrice * foundation::toDecimalNumber(uses)).doubleValue()}};
}

} // namespace

void VQPromotion::processPassProduct(VQOrder& order, const Items&, VQPromotionResult& result)
{
    if (!order.member || order.items.isEmpty())
        return;
    const auto cards = VQPassProductManager::availableCustomerPassProductList();
    if (cards.isEmpty())
        return;
    const auto definitions = VQPassProductManager::getBuyPassProductMap();
    auto& manager = VQPassProductManager::sharedInstance();
    Items working;
    for (const auto& line : order.items)
        working.append(line->copy());
    Items passLines;
    Items covered;
    for (const auto& card : cards) {
        const int left = manager.hasCustomerPassproductLimitOn(card->uid)
            ? manager.getCustomerPassproductLimitAvailableTimes(card->uid)
            : card->availableTimes;
        const auto definition = definitions.value(card->passProductUid);
        for (const auto& line : working) {
            if (card->availableTimes <= 0 || left <= 0 || line->quantity <= 0 || !definition
                || !manager.hasCustomerPassproductCanUse(card->uid) || line->productUid != definition->productUid)
                continue;
            const bool bought = !card->buyPrice.isNaN();
            const platform::Decimal total = bought ? card->buyPrice : passValueOr(definition->price);
            const int times = bought ? card->buyAvailableTimes : definition->times;
            const platform::Decimal perUse = times == 0 ? platform::Decimal::zero() : total / platform::Decimal(times);
            const double uses = std::min(static_cast<double>(left), std::floor(line->quantity));
            const platform::Decimal cost = perUse * foundation::toDecimalNumber(uses);
            const platform::Decimal price = passValueOr(line->productSellingPrice);

            auto pass = line->copy();
            pass->quantity = uses;
            // The rate is of the units the card paid for, so it matches the line's amount.
            const platform::Decimal paidValue = price * foundation::toDecimalNumber(uses);
            pass->discount = paidValue.isZero() ? kPassHundred : cost / paidValue * kPassHundred;
            pass->netProfit = price * foundation::toDecimalNumber(line->quantity) - passValueOr(line->netAmount);
            pass->netAmount = cost;
            pass->discountTypes = {kPassCode};
            auto detail = std::make_shared<VQDiscountDetail>();
            detail->discountType = kPassCode;
            detail->discountRate = pass->discount;
            detail->discountAmount = price - perUse;
            pass->discountDetails.append(detail);
            pass->customerPassProductCost = passCost(card->uid, uses, perUse);
            passLines.append(pass);

            auto taken = line->copy();
            taken->quantity = uses;
            covered.append(taken);
            line->quantity -= uses;
            break; // a card covers one line per run
        }
    }
    if (covered.isEmpty())
        return;
    if (isNoticeUsePassProduct) {
        resProcessPassProductWithOrder(order, covered, passLines, result);
        return;
    }
    if (popNoticeUsePassProductBlock) {
        // The reply may come after this engine is gone: then it does nothing.
        popNoticeUsePassProductBlock([this, alive = passAnswerLifetime_.weak()](bool use) {
            if (alive.lock())
                usePassProduct = use;
        });
    }
    isNoticeUsePassProduct = true;
}

void VQPromotion::resProcessPassProductWithOrder(VQOrder& order, const Items& delOrderItemList,
                                                 const Items& passProductList, VQPromotionResult& result) const
{
    if (!usePassProduct)
        return;
    for (const auto& line : order.items) {
        for (const auto& taken : delOrderItemList) {
            if (taken->uid == line->uid)
                line->quantity -= taken->quantity;
        }
    }
    order.items.removeIf([](const auto& line) { return line->quantity <= 0; });
    result.passProductList = passProductList;
}

void VQPromotionResult::processPassProduct()
{
    if (passProductList.isEmpty())
        return;
    Items given;
    for (const auto& line : passProductList)
        given.append(line->copy());
    const Items pieces = VQPromotionUtil::filterItemsForPromotion(given, originalItems);
    const auto reprice = [](VQItem& piece) {
        if (!piece.customerPassProductCost || piece.customerPassProductCost->isEmpty())
            return;
        QJsonObject cost = *piece.customerPassProductCost;
        const double uses = std::floor(piece.quantity);
        const platform::Decimal unit = foundation::toDecimalNumber(cost.value(QStringLiteral("unitPrice")).toDouble());
        const platform::Decimal total = unit * foundation::toDecimalNumber(uses);
        cost.insert(QStringLiteral("useTime"), uses);
        cost.insert(QStringLiteral("totalAmount"), total.doubleValue());
        piece.customerPassProductCost = cost;
        piece.netAmount = total;
    };
    const auto cardOf = [](const VQItem& line) {
        return line.customerPassProductCost ? line.customerPassProductCost->value(QStringLiteral("uid")).toString()
                                            : QString();
    };
    const bool merge = VQPromotionUtil::isMergeProduct();
    Items merged;
    Items single;
    for (const auto& piece : pieces) {
        reprice(*piece);
        if (!merge && piece->groupBatchUId <= 0) {
            single.append(piece);
            continue;
        }
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& kept) {
            return kept->productUid == piece->productUid && kept->isEqualRemarksToItem(*piece)
                && cardOf(*kept) == cardOf(*piece);
        });
        if (same == merged.end()) {
            merged.append(piece);
            continue;
        }
        (*same)->quantity += piece->quantity;
        reprice(**same);
    }
    appliedItems.append(merged);
    appliedItems.append(single);
}
