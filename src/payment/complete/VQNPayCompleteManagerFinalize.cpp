// The finalisation of a paid order: header from the pay state, whole-order
// discount and points spread over the lines, line amounts and profit, and
// the member's points, credit and balance.

#include "payment/complete/VQNPayCompleteManager.h"

#include "account/VQCashier.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQCustomerPointRule.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QSet>

namespace vqnpaycompletefinalize_detail {

using platform::Decimal;

const QString kEntireDiscount = QStringLiteral("ENTIRE_DISCOUNT");
const QString kPointProduct = QStringLiteral("CUSTOMER_POINT_EXCHANGE_PRODUCT_DISCOUNT");
const QString kPointMoney = QStringLiteral("CUSTOMER_POINT_EXCHANGE_MONEY_DISCOUNT");
const QString kCustomerDiscount = QStringLiteral("CUSTOMER_DISCOUNT");
const QString kStoredValue = QStringLiteral("储值卡");
constexpr std::int32_t kCashCode = 1;
constexpr std::int32_t kStoredValueCode = 2;

Decimal orZero(const Decimal& value)
{
    return value.isNaN() ? Decimal::zero() : value;
}

Decimal orHundred(const Decimal& value)
{
    return value.isNaN() ? Decimal(100) : value;
}

// A zero (or absent) divisor gives a share of 0, never NaN.
Decimal share(const Decimal& numerator, const Decimal& divisor)
{
    if (divisor.isNaN() || divisor.isZero() || numerator.isNaN())
        return Decimal::zero();
    return numerator / divisor;
}

Decimal fiveHalfEven(const Decimal& value)
{
    return value.rounded(5, Decimal::RoundingMode::Bankers);
}

Decimal sumOfPayments(const QList<std::shared_ptr<VQTicketPayment>>& payments)
{
    Decimal sum = Decimal::zero();
    for (const auto& payment : payments) {
        if (payment)
            sum = sum + orZero(payment->amount);
    }
    return sum;
}

std::shared_ptr<VQCustomerPointRule> pointRule()
{
    std::shared_ptr<VQCustomerPointRule> rule;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (auto rs = db.executeQuery(QStringLiteral("select * from `customer_point_rule` limit 1")); rs && rs->next())
            rule = std::make_shared<VQCustomerPointRule>(*rs, db);
    });
    return rule;
}

bool hasPassProductCost(const VQItem& item)
{
    return item.customerPassProductCost && !item.customerPassProductCost->isEmpty();
}

} // namespace vqnpaycompletefinalize_detail

void VQNPayCompleteManager::finalizeOrderWithPayInfo(VQPayInfo& payInfo)
{
    using namespace vqnpaycompletefinalize_detail;
    if (!payCompleteInfo || !payCompleteInfo->order)
        return;
    VQPayCompleteInfo& record = *payCompleteInfo;
    VQOrder& order = *record.order;
    Items lines;
    for (const auto& item : record.items) {
        if (item)
            lines.append(item->copy());
    }

    // Header.
    order.payment = payInfo.payment;
    order.netAmount = payInfo.pay;
    for (const auto& pass : record.passProductItems) {
        if (pass)
            payInfo.pay = payInfo.pay + orZero(pass->netAmount);
    }
    order.changeAmount = payInfo.change;
    order.memberAmount = Decimal::zero();
    order.memberPoint = Decimal::zero();
    order.deductAmount = payInfo.deductAmount;

    if (!order.datetime.isValid() || order.sn.isEmpty() || !order.orderNO.isEmpty())
        VQNOrderAssist::createOrderDatetimeAndSN(order);

    // People and references.
    const auto cashier = VQAppContext::getCashier();
    order.cashier = cashier ? std::make_shared<VQCashier>(*cashier) : nullptr;
    order.cashierUid = cashier ? cashier->uid : 0;
    order.member = record.member;
    order.memberUid = record.member ? record.member->uid : 0;
    order.discount = payInfo.orderDiscount.value_or(Decimal(100));
    order.items = lines;
    order.orderIdForUnionPay = payInfo.orderIdForUnionPay;
    order.externalOrderNo = payInfo.externalOrderNo;
    order.localOrderNo = payInfo.localOrderNo;
    order.couponFee = payInfo.couponFee;
    order.pointAmountForCustomerPointRule = Decimal::zero();
    order.shoppingCardCosts = record.shoppingCardCosts;
    if (!payInfo.prepaidCardList.isEmpty()) {
        order.prepaidCardCostList.clear();
        for (const auto& card : payInfo.prepaidCardList) {
            if (card)
                order.prepaidCardCostList.append(card->copy());
        }
    }

    // The change comes out of the cash payments when several methods paid.
    if (payInfo.ticketpayments.size() >= 2 && order.appointmentTicketUId.toLongLong() == 0
        && orZero(payInfo.change).sign() > 0) {
        for (const auto& payment : payInfo.ticketpayments) {
            if (payment && payment->payMethodCode == kCashCode)
                payment->amount = orZero(payment->amount) - payInfo.change;
        }
    }

    if (order.orderNO.isEmpty()) {
        // 64-bit uids: the line index stays in the last digit.
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i]->uid = VQNRandomDigitManager::randomDigitWithAdditionalDigit(i);
    }

    if (order.guiderUid != 0) {
        for (const auto& line : lines) {
            QList<std::int64_t> rebuilt;
            const QList<std::int64_t> own = line->guiderUids.value_or(QList<std::int64_t>());
            QList<std::int64_t> sequence;
            if (!own.isEmpty())
                sequence.append(own.first());
            sequence.append(order.guiderUid);
            for (qsizetype i = 1; i < own.size(); ++i)
                sequence.append(own[i]);
            for (std::int64_t uid : sequence) {
                if (!rebuilt.contains(uid))
                    rebuilt.append(uid);
            }
            line->guiderUids = rebuilt;
        }
    }

    if (!order.orderNO.isEmpty()) {
        // An online order keeps its line amounts, net amount, profit and refund flag.
        order.realReceiveAmount = sumOfPayments(payInfo.ticketpayments);
    } else {
        order.alreadyCalculatePointToMoney = 1;
        const bool pointsAsMoney = record.member && !orZero(payInfo.customerPointExchange).isZero();
        Decimal shareFactor = Decimal::zero();
        Decimal payRate = Decimal::zero();
        if (pointsAsMoney) {
            order.pointAmountForCustomerPointRule = payInfo.customerPointExchange;
            shareFactor = share(payInfo.customerPointExchange, payInfo.originalAmount);
            payRate = share(payInfo.pay, payInfo.originalAmount) * Decimal(100);
        }
        const Decimal d = payInfo.orderDiscount.value_or(Decimal(100));
        bool isPointExchangeOrder = false;

        for (const auto& line : lines) {
            VQItem& item = *line;
            const Decimal q = VQProductDao::sixDecimals(item.quantity);
            const Decimal remarks = VQNOrderAssist::computeRemarksPrice(item);
            const Decimal buying = orZero(item.productBuyingPrice);
            if (hasPassProductCost(item)) {
                item.netProfit = orZero(item.netAmount) - buying * q;
                continue;
            }
            const Decimal incomingNet = orZero(item.netAmount);
            const bool excluded = VQProductAttributeDao::isDisableEntireDiscountByProductUid(item.productUid);
            if (d != Decimal(100) && !excluded) {
                item.discountTypes.append(kEntireDiscount);
                auto detail = std::make_shared<VQDiscountDetail>();
                detail->discountType = kEntireDiscount;
                detail->discountRate = d;
                const Decimal unitRemarks = VQNOrderAssist::computeRemarksPriceWithExistingRemark(item.existingRemark, 1.0);
                detail->discountAmount = share((incomingNet - unitRemarks) * (Decimal(100) - d) / Decimal(100), q);
                item.discountDetails.append(detail);
            }
            const Decimal gross = orZero(item.productSellingPrice) * q;
            Decimal n;
            if (item.isPointExchange && record.member) {
                isPointExchangeOrder = true;
                item.discount = Decimal::zero();
                n = Decimal::zero();
                order.pointAmountForCustomerPointRule = order.pointAmountForCustomerPointRule + gross;
                addToDiscountTypesWithItem(item, kPointProduct);
                removeFromDiscountTypesWithItem(item, kCustomerDiscount);
                addToDiscountDetailsWithItem(item, kPointProduct);
                removeFromDiscountDetailsWithItem(item, kCustomerDiscount);
            } else {
                if (!excluded)
                    item.discount = d * orHundred(item.discount) / Decimal(100);
                n = item.hasEShopSellPrice() ? item.eShopSellPrice * q * d / Decimal(100)
                                             : gross * orHundred(item.discount) / Decimal(100);
                removeFromDiscountTypesWithItem(item, kPointProduct);
                removeFromDiscountDetailsWithItem(item, kPointProduct);
            }
            item.discountTypes.removeDuplicates();
            if (pointsAsMoney)
                item.discountTypes.append(kPointMoney);
            QSet<const VQDiscountDetail*> seen;
            QList<std::shared_ptr<VQDiscountDetail>> details;
            for (const auto& detail : item.discountDetails) {
                if (detail && !seen.contains(detail.get())) {
                    seen.insert(detail.get());
                    details.append(detail);
                }
            }
            item.discountDetails = details;
            if (pointsAsMoney) {
                auto detail = std::make_shared<VQDiscountDetail>();
                detail->discountType = kPointMoney;
                detail->discountRate = payRate;
                detail->discountAmount = share(shareFactor * incomingNet, q);
                item.discountDetails.append(detail);
            }
            item.netProfit = n - buying * q;
            if (item.isNoCodeProduct) {
                item.netProfit = Decimal::zero();
                item.productBuyingPrice = share(n, q);
            }
            item.netProfit = item.netProfit + remarks;
            item.netAmount = fiveHalfEven(n + remarks);
        }

        processPointExchangeMoneyFlatToItems(lines, order.pointAmountForCustomerPointRule);

        Decimal profit = Decimal::zero();
        for (const auto& line : lines)
            profit = profit + orZero(line->netProfit);
        if (order.pointAmountForCustomerPointRule.sign() > 0)
            profit = profit - orZero(order.deductAmount);
        order.netProfit = profit;

        processTicketpaymentsWithPayInfo(payInfo, isPointExchangeOrder);
        order.netAmount = payInfo.pay;
        order.realReceiveAmount = sumOfPayments(payInfo.ticketpayments);
        order.refund = payInfo.refund;
    }
    order.ticketpayments = payInfo.ticketpayments;

    if (!record.member)
        return;
    VQMember& member = *record.member;
    const auto rule = pointRule();
    const bool exchangeOn = rule && rule->enablePointExchange != 0;
    if (exchangeOn && !orZero(payInfo.customerPointExchange).isZero()) {
        member.point = orZero(member.point) - orZero(payInfo.customerPoint);
        order.memberPoint = order.memberPoint + orZero(payInfo.customerPoint);
    }
    if (exchangeOn && record.isCustomerPointExchangeProductStatus) {
        Decimal points = Decimal::zero();
        for (const auto& line : lines) {
            if (line->isPointExchange && !line->pointExchangeOneProduct.isNaN())
                points = points + line->pointExchangeOneProduct * VQProductDao::sixDecimals(line->quantity);
        }
        member.point = order.refund ? orZero(member.point) + points : orZero(member.point) - points;
        order.memberPoint = order.memberPoint + points;
    }
    order.creditAmount = Decimal::zero();
    for (const auto& payment : payInfo.ticketpayments) {
        if (payment && payment->payMethodCode == kStoredValueCode) {
            const Decimal paid = orZero(payment->amount);
            const Decimal balance = orZero(member.money);
            if (balance.sign() > 0)
                order.creditAmount = paid > balance ? paid - balance : Decimal::zero();
            else
                order.creditAmount = paid;
            break;
        }
    }
    for (const auto& payment : payInfo.ticketpayments) {
        if (payment && payment->payMethod == kStoredValue) {
            const Decimal paid = orZero(payment->amount);
            member.money = order.refund ? orZero(member.money) + paid : orZero(member.money) - paid;
            break;
        }
    }
    member.money = orZero(member.money) + orZero(payInfo.changeAndUnloading);
}

void VQNPayCompleteManager::processTicketpaymentsWithPayInfo(VQPayInfo& payInfo, bool isPointExchange)
{
    using namespace vqnpaycompletefinalize_detail;
    if (!isPointExchange || payInfo.ticketpayments.size() <= 1)
        return;
    payInfo.ticketpayments.removeIf([](const auto& payment) {
        return payment && payment->payMethod == kStoredValue && orZero(payment->amount).isZero();
    });
    if (payInfo.ticketpayments.isEmpty()) {
        auto payment = std::make_shared<VQTicketPayment>();
        payment->name = kStoredValue;
        payment->payMethod = kStoredValue;
        payment->payMethodCode = kStoredValueCode;
        payment->amount = Decimal::zero();
        payInfo.ticketpayments.append(payment);
    }
}

void VQNPayCompleteManager::processPointExchangeMoneyFlatToItems(const Items& items,
                                                                 const platform::Decimal& pointAmountForCustomerPointRule)
{
    using namespace vqnpaycompletefinalize_detail;
    Items passLines;
    Decimal total = Decimal::zero();
    for (const auto& item : items) {
        if (item && hasPassProductCost(*item)) {
            passLines.append(item);
            total = total + orZero(item->netAmount);
        }
    }
    if (passLines.isEmpty() || total.isZero())
        return;
    VQOrder* order = payCompleteInfo && payCompleteInfo->order ? payCompleteInfo->order.get() : nullptr;
    const Decimal p = orZero(pointAmountForCustomerPointRule);
    const Decimal rounded = VQDecimalPlaceControl::roundAmount(total).value_or(total);
    const Decimal odd = total - rounded;
    if (order)
        order->deductAmount = odd;
    Decimal base = total;
    if (!p.isZero()) {
        const Decimal k = share(odd, total) * p;
        if (order)
            order->deductAmount = fiveHalfEven(odd - k);
        base = rounded + k;
    }
    for (const auto& item : passLines) {
        const Decimal net = orZero(item->netAmount);
        item->netAmount = fiveHalfEven(net - share(net, base) * p);
        item->netProfit = item->netAmount - orZero(item->productBuyingPrice) * VQProductDao::sixDecimals(item->quantity);
    }
}

void VQNPayCompleteManager::addToDiscountTypesWithItem(VQItem& item, const QString& discountType)
{
    if (!item.discountTypes.contains(discountType))
        item.discountTypes.append(discountType);
}

void VQNPayCompleteManager::removeFromDiscountTypesWithItem(VQItem& item, const QString& discountType)
{
    item.discountTypes.removeAll(discountType);
}

void VQNPayCompleteManager::addToDiscountDetailsWithItem(VQItem& item, const QString& discountType)
{
    for (const auto& detail : item.discountDetails) {
        if (detail && detail->discountType == discountType)
            return;
    }
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = vqnpaycompletefinalize_detail::kPointProduct;
    detail->discountAmount = item.productSellingPrice;
    detail->discountRate = platform::Decimal::zero();
    item.discountDetails.append(detail);
}

void VQNPayCompleteManager::removeFromDiscountDetailsWithItem(VQItem& item, const QString& discountType)
{
    item.discountDetails.removeIf([&](const auto& detail) { return detail && detail->discountType == discountType; });
}
