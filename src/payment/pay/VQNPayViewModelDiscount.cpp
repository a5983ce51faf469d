// The whole-order discount by rate or by amount, and the least of the rest of
// the pay screen that it and the payment lines call: pass products, the
// stored-value ceiling, the member discount, the promotion rerun, points and
// prepaid cards, the general refresh.
#include "payment/pay/VQNPayViewModel.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductAttributeDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "orders/VQProductOrder.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/PayViewModelText.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonObject>
#include <QJsonValue>

using platform::Decimal;
using payviewmodel::amountOf;
using payviewmodel::orZero;
using payviewmodel::plain;
using payviewmodel::tr;
using payviewmodel::twoPlaces;

namespace {

// A typed rate or amount; none when the text holds no number.
std::optional<Decimal> numberIn(const QString& text)
{
    const Decimal value = Decimal::fromString(text.trimmed());
    if (value.isNaN())
        return std::nullopt;
    return value;
}

QString rateText(const std::optional<Decimal>& rate)
{
    return rate && !rate->isNaN() ? rate->stringValue() : QStringLiteral("100");
}

} // namespace

void VQNPayViewModel::changeAmountWithDiscountRate(const QString& text)
{
    clearMemberPointExchangeMoneyDatas();
    clearPrepaidCardListExchangeMoneyDatas();
    userMemberCodMoney();
    userzqvCardCouponPayAmount();

    discountRateTextFieldText.set(VQDecimalPlaceControl::getStringRetainTwoPoint(text));
    const auto rate = numberIn(text);
    // A rate outside 0 to 100 is no rate: it would make the order dearer or negative.
    if (!rate || rate->isNegative() || *rate > Decimal(100) || !orderManager || !info)
        return;
    tmpOrderDiscount = *rate;

    const auto order = preFinalizeOrder();
    if (!order)
        return;
    Decimal net = orZero(order->netAmount);
    if (onlineOrder)
        net = net + orZero(onlineOrder->packageFee) + orZero(onlineOrder->shippingFee);
    Items lines = order->items;
    if (!orderManager->loadShoppingCardList().isEmpty())
        lines = orderManager->resItems();
    (void)orderManager->resetTotalAmountForOrderDiscount(*rate, net, lines);
    refreshPayInfo(*info, tmpOrderDiscount);
    discountedAmountTextFieldText.set(
        plain(VQDecimalPlaceControl::notRounding(info->amount, Decimal::RoundingMode::Plain, 2)));
    extraChargeFollows_ = selectedPaymentRows.size() == 1 && methodAtRow(selectedPaymentRows.first());
    updatessWithDiscountedAmount(info->amount, *rate);
    extraChargeFollows_ = false;
    info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    if (selectedPaymentRows.size() == 1)
        processPaymentExtraChargeWithUniversalPayMethod(methodAtRow(selectedPaymentRows.first()).get());

    const Payments paying = payingLines();
    if (paying.isEmpty())
        return;
    if (isMultiselect) {
        resetFirstPaymentLabelText(paying.first());
        if (paying.size() >= 2)
            resetSecondPaymentLabelText(paying.at(1));
    } else {
        resetSinglePaymentLabelText(paying.first());
    }
}

void VQNPayViewModel::changeAmountWithDiscountedAmount(const QString& text)
{
    const auto value = numberIn(text);
    if (!value || !info || !orderManager)
        return;
    info->amount = *value;
    computerOrderDiscount();
    if (info->originalAmount.isNaN() || info->originalAmount.isZero())
        return;
    const Decimal rate = tmpOrderDiscount.value_or(Decimal(100));
    discountRateTextFieldText.set(plain(VQDecimalPlaceControl::notRounding(rate, Decimal::RoundingMode::Plain, 2)));
    updatessWithDiscountedAmount(*value, rate);
    info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);

    const auto order = preFinalizeOrder();
    if (!order)
        return;
    Decimal net = orZero(order->netAmount);
    if (onlineOrder)
        net = net + orZero(onlineOrder->packageFee) + orZero(onlineOrder->shippingFee);
    (void)orderManager->resetTotalAmountForOrderDiscount(rate, net, order->items);
    refreshPayInfo(*info, tmpOrderDiscount);
    if (selectedPaymentRows.size() == 1)
        processPaymentExtraChargeWithUniversalPayMethod(methodAtRow(selectedPaymentRows.first()).get());
}

void VQNPayViewModel::updatessWithDiscountedAmount(const Decimal& amount, const Decimal& discountRate)
{
    if (discountRate != Decimal(100)) {
        totalAmountTextColor.set(QColor(0xaa, 0xaa, 0xaa));
        totalAmountLineViewHidden.set(false);
    } else {
        totalAmountTextColor.set(QColor(Qt::black));
        totalAmountLineViewHidden.set(true);
    }
    receiveAmountTextFieldText.set(plain(amount));
    firstPaymentTextFieldText.set(plain(amount));
    secondPaymentTextFieldText.set(QStringLiteral("0"));
    const Payments paying = payingLines();
    for (qsizetype i = 0; i < paying.size(); ++i)
        paying.at(i)->amount = i == 0 ? amount : Decimal(0);
    if (orderManager && !extraChargeFollows_) {
        const auto method =
            paying.size() == 1 ? universalPayMethodWithPayMethodCode(paying.first()->payMethodCode) : nullptr;
        if (method)
            orderManager->computeExtraChargeWithUniversalPayMethod(*method);
        else
            orderManager->removeExtraCharge();
    }
    if (info)
        info->change = Decimal(0);
    changeLabelText.set(QStringLiteral("0"));
}

bool VQNPayViewModel::fullFixPrice() const
{
    if (!orderManager)
        return true;
    const std::int64_t count = orderManager->itemCount();
    for (std::int64_t i = 0; i < count; ++i) {
        const auto item = orderManager->itemAtIndex(i);
        if (item && !VQProductAttributeDao::isDisableEntireDiscountByProductUid(item->productUid))
            return false;
    }
    return true;
}

// ---- Final amounts and the general refresh ----

std::shared_ptr<VQOrder> VQNPayViewModel::preFinalizeOrder()
{
    processPassProduct();
    if (!orderManager || !info)
        return nullptr;
    return orderManager->preFinalizeOrder(*info, tmpOrderDiscount.value_or(Decimal(100)));
}

void VQNPayViewModel::processPassProduct()
{
    if (passProductAmount.isNaN() || passProductAmount.isZero())
        return;
    auto line = std::make_shared<VQTicketPayment>();
    line->payMethod = payviewmodel::kPassCard;
    line->name = tr("次卡");
    line->amount = passProductAmount;
    line->payMethodCode = 4;
    addTicketPaymentFillter(line);
    if (orderManager && orderManager->loadShoppingCardList().isEmpty())
        ticketpayments.removeIf([](const std::shared_ptr<VQTicketPayment>& present) {
            return present && !present->amount.isNaN() && present->amount.isZero();
        });
    if (info)
        info->ticketpayments = ticketpayments;
}

void VQNPayViewModel::addTicketPaymentFillter(const std::shared_ptr<VQTicketPayment>& line)
{
    for (qsizetype i = 0; i < ticketpayments.size(); ++i) {
        const auto& present = ticketpayments.at(i);
        if (present && present->payMethodCode == line->payMethodCode
            && (present->amount != line->amount || present->payMethod == payviewmodel::kPassCard)) {
            ticketpayments.removeAt(i);
            ticketpayments.append(line);
            return;
        }
    }
    // A line of that code with the same amount stays as it is.
    for (const auto& present : ticketpayments)
        if (present && present->payMethodCode == line->payMethodCode)
            return;
    ticketpayments.append(line);
}

void VQNPayViewModel::refreshUI()
{
    if (!info)
        return;
    const QString due = plain(info->amount);
    // Only the shopping cards' matching outlives this run; without cards it
    // would be a copy of the lines thrown away.
    if (orderManager && !orderManager->loadShoppingCardList().isEmpty())
        (void)orderManager->preFinalizeOrder(*info, tmpOrderDiscount.value_or(Decimal(100)));
    receiveAmountTextFieldText.set(due);
    changeReceiveAmountTextField(due);
    discountedAmountTextFieldText.set(plain(info->amount - orZero(info->extraCharge)));
    const Payments paying = payingLines();
    if (!paying.isEmpty()) {
        paying.first()->amount = info->amount;
        firstPaymentTextFieldText.set(due);
        if (paying.size() > 1 && isMultiselect) {
            paying.last()->amount = Decimal(0);
            secondPaymentTextFieldText.set(QStringLiteral("0"));
        }
    }
    maxMemberPay(info->pay);
}

Decimal VQNPayViewModel::totalRemarksAmount(Decimal* excluded) const
{
    Decimal remarksSum(0);
    Decimal excludedSum(0);
    if (orderManager) {
        const std::int64_t count = orderManager->itemCount();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto item = orderManager->itemAtIndex(i);
            if (!item)
                continue;
            if (excluded && VQProductAttributeDao::isDisableEntireDiscountByProductUid(item->productUid))
                excludedSum = excludedSum + orZero(item->netAmount);
            remarksSum = remarksSum + orZero(VQNOrderAssist::computeRemarksPrice(*item));
        }
    }
    if (excluded)
        *excluded = excludedSum;
    return remarksSum;
}

void VQNPayViewModel::computerOrderDiscount()
{
    if (!info)
        return;
    Decimal excluded(0);
    const Decimal remarks = totalRemarksAmount(&excluded);
    const Decimal base = amountOf(totalAmountText.get()) - remarks - orZero(info->extraCharge) - excluded;
    if (base.isZero()) {
        tmpOrderDiscount = Decimal(0);
        return;
    }
    Decimal due = orZero(info->amount);
    if (isReservationDepositReceiptFinalPayment())
        due = due + orZero(Decimal::fromString(reservationDeposit->prepayAount));
    Decimal d = due - excluded - remarks;
    if (d.isNegative())
        d = Decimal(0);
    tmpOrderDiscount = d / base * Decimal(100);
}

void VQNPayViewModel::computePassProduct()
{
    Decimal sum(0);
    if (orderManager) {
        const std::int64_t count = orderManager->itemCount();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto item = orderManager->itemAtIndex(i);
            if (!item || !item->customerPassProductCost || item->customerPassProductCost->isEmpty())
                continue;
            const QJsonValue total = item->customerPassProductCost->value(QStringLiteral("totalAmount"));
            const Decimal value = total.isString() ? Decimal::fromString(total.toString())
                                                   : Decimal::fromDouble(total.toDouble());
            sum = sum + orZero(value);
        }
    }
    if (!sum.isZero()) {
        passProductInfoLabelHidden.set(false);
        passProductInfoLabelText.set(
            QStringLiteral("%1 : %2%3").arg(tr("次卡"), VQCurrentLocaleControl::getMoneySign(), twoPlaces(sum)));
    } else {
        passProductInfoLabelHidden.set(true);
    }
    passProductAmount = sum;
}

void VQNPayViewModel::maxMemberPay(const Decimal& total)
{
    if (!orderManager || !orderManager->member || !hasDebitPayment())
        return;
    const bool enough = isShoppingCardAndMemberBalanceEnoughPay(total);
    const Decimal payable = orZero(total) - getPassCardAmountWithTicketPayMents();
    Decimal debitPart = payable;
    if (!enough) {
        const Decimal cards = orZero(orderManager->maxTotalAmountForShoppingCardList());
        const Decimal balance = orZero(orderManager->member->money);
        debitPart = balance.isNegative() ? cards : balance + cards;
    }
    const Decimal rest = payable - debitPart;
    const QString debitText = twoPlaces(debitPart);
    const QString restText = twoPlaces(rest);
    const Payments paying = payingLines();
    if (paying.isEmpty())
        return;
    if (isMultiselect) {
        if (paying.first()->name == tr("储值卡")) {
            firstPaymentTextFieldText.set(debitText);
            secondPaymentTextFieldText.set(restText);
        }
        if (paying.last()->name == tr("储值卡")) {
            secondPaymentTextFieldText.set(debitText);
            firstPaymentTextFieldText.set(restText);
        }
        for (const auto& line : paying)
            line->amount = line->payMethod == payviewmodel::kDebit ? debitPart : rest;
        resetFirstPaymentLabelText(paying.first());
        if (paying.size() > 1)
            resetSecondPaymentLabelText(paying.last());
    } else {
        if (enough)
            receiveAmountTextFieldText.set(debitText);
        paying.first()->amount = debitPart + rest;
        resetSinglePaymentLabelText(paying.first());
    }
}

bool VQNPayViewModel::checkMemberDiscount()
{
    if (!orderManager || !VQUserConfigAssist::isLackBalance() || VQNTradeVersionControl::isWhosesaleVersion()
        || (orderManager->order && orderManager->order->isNetOrder())
        || !(VQModeStatusHelper::isSaleMode() || VQModeStatusHelper::isRefund()) || ticketpayments.isEmpty())
        return false;
    bool close = false;
    for (const auto& line : ticketpayments)
        if (line && line->payMethodCode != 2 && line->payMethodCode != 19)
            close = true;
    if (close == orderManager->closeMemberDiscount)
        return false;
    orderManager->closeMemberDiscount = close;
    return true;
}

void VQNPayViewModel::couponDetail()
{
    (void)checkMemberDiscount();
    refreshComputePromotion();
    computeAmountDeduct();
    refreshUI();
}

void VQNPayViewModel::refreshComputePromotion()
{
    computePromotion();
}

void VQNPayViewModel::computePromotion()
{
    if (thirdPayRequest || zqvCardCouponPayRequest || !orderManager || !orderManager->order)
        return;
    orderManager->updateOrderAmount(*orderManager->order);
    auto fresh = getPayInfo();
    changeAmountWithDiscountRate(rateText(tmpOrderDiscount));
    fresh->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    info = fresh;
    refreshTotalAmount();
    if (selectedPaymentRows.size() == 1) {
        processPaymentExtraChargeWithUniversalPayMethod(methodAtRow(selectedPaymentRows.first()).get());
    } else {
        // Without the one-row refresh the new state would lose the
        // whole-order discount: refresh it with the rate here too.
        refreshPayInfo(*info, tmpOrderDiscount);
        info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    }
}

// ---- Points and prepaid cards ----

void VQNPayViewModel::cancelUsePointExchangeMoneyWithUsePointButtonHidden(bool hidden)
{
    if (!orderManager || !orderManager->member)
        return;
    processPointExchangeMoneyBgViewHidden(true);
    processUsePointButtonHidden(hidden);
    pointExchangeMoney.set(VQCurrentLocaleControl::getMoneySign() + QStringLiteral("0"));
    processMemberPointExchangeWithPoint(Decimal(0), Decimal(0));
}

void VQNPayViewModel::clearMemberPointExchangeMoneyDatas()
{
    memberPointExchange = Decimal(0);
    memberPointExchangeAmount = Decimal(0);
    if (info)
        info->customerPointExchange = Decimal(0);
}

void VQNPayViewModel::clearPrepaidCardListExchangeMoneyDatas()
{
    if (info) {
        info->prepaidCardList.clear();
        // userPrepaidCardMoney gives the previous cards' money back to the due.
    }
    prepaidCardList.clear();
    userPrepaidCardMoney();
}

void VQNPayViewModel::userPrepaidCardMoney()
{
    resetPointExchangeAndRefreshPaymentWithHiddenPointExchange(true);
    clearMemberPointExchangeMoneyDatas();
    if (!info)
        return;
    // The cards' money comes off the due once: the previous cards' is given
    // back first. Without cards the due stays as it is (the whole-order
    // discount and the rounding already in it are kept).
    info->amount = info->amount + orZero(info->prepaidCardExchange);
    info->prepaidCardExchange = prepaidCardAmount();
    info->amount = info->amount - info->prepaidCardExchange;
    receiveAmountTextFieldText.set(plain(info->amount));
    changeReceiveAmountTextField(plain(info->amount));
}

void VQNPayViewModel::userMemberCodMoney()
{
    if (!info)
        return;
    // Given back first, so that entering it again takes it off once.
    info->amount = info->amount + orZero(info->memberCodeAmount);
    const Decimal paid = memberCodeAmount();
    if (paid.sign() > 0) {
        info->amount = info->amount - paid;
        info->memberCodeAmount = paid;
    } else {
        info->memberCodeAmount = Decimal(0);
    }
    receiveAmountTextFieldText.set(plain(info->amount));
    changeReceiveAmountTextField(plain(info->amount));
}

void VQNPayViewModel::userzqvCardCouponPayAmount()
{
    if (!info)
        return;
    // Given back first, so that entering it again takes it off once.
    info->amount = info->amount + orZero(info->zqvCardCouponPayAmount);
    const Decimal paid = zqvCardCouponPayAmount();
    if (paid.sign() > 0) {
        info->amount = info->amount - paid;
        info->zqvCardCouponPayAmount = paid;
    } else {
        info->zqvCardCouponPayAmount = Decimal(0);
    }
    receiveAmountTextFieldText.set(plain(info->amount));
    changeReceiveAmountTextField(plain(info->amount));
}
