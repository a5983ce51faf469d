// The pay state from the order, the cash rounding, the extra charge of the
// chosen method, and the received amount, payment amounts and change.
#include "payment/pay/VQNPayViewModel.h"

#include "core/options/VQUserConfigAssist.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "members/VQMember.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/PayViewModelText.h"
#include "reservations/VQNReservationDeposit.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sale/order/VQTabletNOManager.h"
#include "staff/VQGuider.h"
#include "staff/VQGuiderDao.h"

using platform::Decimal;
using payviewmodel::amountOf;
using payviewmodel::orZero;
using payviewmodel::plain;
using payviewmodel::tr;
using payviewmodel::twoPlaces;

std::shared_ptr<VQPayInfo> VQNPayViewModel::getPayInfo()
{
    auto made = std::make_shared<VQPayInfo>();
    refreshPayInfoIn(*made, info.get(), tmpOrderDiscount);
    return made;
}

void VQNPayViewModel::refreshPayInfo(VQPayInfo& target, const std::optional<Decimal>& orderDiscount)
{
    refreshPayInfoIn(target, info.get(), orderDiscount);
}

void VQNPayViewModel::refreshPayInfoIn(VQPayInfo& target, const VQPayInfo* current,
                                       const std::optional<Decimal>& orderDiscount)
{
    if (!orderManager)
        return;
    const Decimal extra = orZero(orderManager->extraCharge());
    const Decimal net = orZero(orderManager->orderNetAmount()) - extra;

    const bool prepayment = isReservationDepositReceiptPrepayAount();
    const Decimal deposit =
        reservationDeposit ? orZero(Decimal::fromString(reservationDeposit->prepayAount)) : Decimal(0);
    Decimal amount = prepayment ? deposit : net - orZero(passProductAmount);
    if (reservationDeposit && !prepayment)
        amount = amount - deposit;

    // Without a rate to divide by, the original amount carries over: taken
    // without the extra charge it held, so refreshes never add it twice.
    Decimal original;
    if (orderDiscount && !orderDiscount->isNaN() && !orderDiscount->isZero())
        original = (amount - totalRemarksAmount()) / *orderDiscount * Decimal(100);
    else if (current)
        original = orZero(current->originalAmount) - orZero(current->extraCharge);
    else
        original = amount;

    if (current) {
        for (const Decimal& covered :
             {current->prepaidCardExchange, current->memberCodeAmount, current->zqvCardCouponPayAmount})
            if (covered.sign() > 0)
                amount = amount - covered;
    }

    target.orderUid = orderManager->order ? orderManager->order->uid : 0;
    target.member = orderManager->member;
    target.originalAmount = original + extra;
    target.amount = amount + extra;
    target.deductAmount = Decimal(0);
    target.orderDiscount = orderDiscount;
    target.extraCharge = extra;
    target.extraChargeRate = orZero(orderManager->extraChargeRate());
}

void VQNPayViewModel::computeAmountDeduct()
{
    if (isRefundMode || !info)
        return;
    const auto rounded = VQDecimalPlaceControl::roundAmount(info->amount);
    if (!rounded)
        return;
    info->deductAmount = info->amount - *rounded;
    info->amount = *rounded;
}

void VQNPayViewModel::processPaymentExtraChargeWithUniversalPayMethod(const VQNUniversalPayMethod* payMethod)
{
    if (!orderManager || !info)
        return;
    if (payMethod)
        orderManager->computeExtraChargeWithUniversalPayMethod(*payMethod);
    else
        orderManager->removeExtraCharge();
    refreshPayInfo(*info, tmpOrderDiscount);
    info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    computeAmountDeduct();
    refreshUI();
    refreshExtraChargeUI();
}

void VQNPayViewModel::processPaymentExtraChargeWithPayMethodCode(std::int32_t code)
{
    const auto method = universalPayMethodWithPayMethodCode(code);
    processPaymentExtraChargeWithUniversalPayMethod(method.get());
}

void VQNPayViewModel::refreshExtraChargeUI()
{
    const Decimal extra = orderManager ? orderManager->extraCharge() : Decimal(0);
    if (!extra.isNaN() && !extra.isZero())
        receiveAmountTitle.set(QStringLiteral("%1(%2:%3%4)")
                                   .arg(tr("实收"), tr("附加费"), VQCurrentLocaleControl::getMoneySign(), twoPlaces(extra)));
    else
        receiveAmountTitle.set(tr("实收"));
}

void VQNPayViewModel::changeReceiveAmountTextField(const QString& text)
{
    if (!info)
        return;
    Decimal received = amountOf(text);
    const Decimal due = info->amount;
    info->change = received > due ? received - due : Decimal(0);
    changeLabelText.set(plain(info->change));
    firstPaymentTextFieldText.set(plain(received));
    secondPaymentTextFieldText.set(QStringLiteral("0"));
    // A payment line never carries the change.
    if (received > due)
        received = due;
    const Payments lines = payingLines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines.at(i)->amount = i == 0 ? received : Decimal(0);
    changeTicketpaymentAmount(received, singlePaymentLabelText.get());
    info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
}

void VQNPayViewModel::changeTicketpaymentAmount(const Decimal& amount, const QString& toPaymentName)
{
    for (const auto& line : ticketpayments)
        if (line && line->name == toPaymentName) {
            line->amount = amount;
            return;
        }
}

void VQNPayViewModel::changeFirstPaymentTextFieldText(const QString& text)
{
    if (!info)
        return;
    const Decimal value = amountOf(text);
    const Decimal due = info->amount;
    const Payments lines = payingLines();
    if (lines.size() < 2) {
        Decimal change(0);
        if (!lines.isEmpty()) {
            lines.first()->amount = value;
            if (lines.first()->payMethod == payviewmodel::kCash && value > due)
                change = value - due;
        }
        receiveAmountTextFieldText.set(plain(value));
        changeLabelText.set(plain(change));
    } else {
        const auto first = lines.first();
        const auto last = lines.last();
        first->amount = value;
        const Decimal total = orZero(info->pay) - getPassCardAmountWithTicketPayMents();
        if (first->payMethodCode == 1) {
            const Decimal sum = orZero(first->amount) + orZero(last->amount);
            changeLabelText.set(sum > total ? plain(sum - total) : QStringLiteral("0"));
        } else {
            last->amount = total - value;
            changeLabelText.set(QStringLiteral("0"));
            secondPaymentTextFieldText.set(plain(last->amount));
            resetFirstPaymentLabelText(first);
            resetSecondPaymentLabelText(last);
        }
    }
    info->change = amountOf(changeLabelText.get());
}

void VQNPayViewModel::changeSecondPaymentTextFieldText(const QString& text)
{
    if (!info)
        return;
    const Decimal value = amountOf(text);
    const Payments lines = payingLines();
    if (lines.isEmpty())
        return;
    const auto first = lines.first();
    const auto last = lines.last();
    last->amount = value;
    const Decimal total = orZero(info->pay) - getPassCardAmountWithTicketPayMents();
    if (last->payMethodCode == 1) {
        const Decimal over = orZero(first->amount) + orZero(last->amount) - total;
        changeLabelText.set(over.sign() > 0 ? plain(over) : QStringLiteral("0"));
    } else {
        first->amount = total;
        if (lines.size() > 1)
            first->amount = total - value;
        changeLabelText.set(QStringLiteral("0"));
        firstPaymentTextFieldText.set(plain(first->amount));
        resetSecondPaymentLabelText(last);
        resetFirstPaymentLabelText(first);
    }
    info->change = amountOf(changeLabelText.get());
}

bool VQNPayViewModel::shouldChangeOnMultiPayTextField(const QString& text) const
{
    return !(info && amountOf(text) > info->amount);
}

namespace {

// The label of a stored-value line part paid by the chosen shopping cards;
// none when no card pays (the caller decides what to show then).
std::optional<QString> shoppingCardSplit(const VQOrderManager& engine, const VQTicketPayment& line, bool single)
{
    const auto costs = engine.maxShoppingCardCostList;
    if (!costs || costs->isEmpty() || !costs->first() || engine.loadShoppingCardList().isEmpty())
        return std::nullopt;
    const Decimal card = VQDecimalPlaceControl::notRounding(orZero(costs->first()->amount), 2);
    const Decimal paid = VQDecimalPlaceControl::notRounding(orZero(line.amount), 2);
    const QString shopping = QStringLiteral("购物卡");
    const QString debit = QStringLiteral("储值卡");
    if (paid < card) {
        const QString shown = paid.isNegative() ? QStringLiteral("0") : plain(paid);
        return single ? QStringLiteral("%1:%2 + %3:0").arg(shopping, shown, debit)
                      : QStringLiteral("%1 (%2:%3 + %4:0)").arg(debit, shopping, shown, debit);
    }
    Decimal balancePart = paid - card;
    const Decimal balance = engine.member ? orZero(engine.member->money) : Decimal(0);
    if (balance.sign() <= 0)
        balancePart = Decimal(0);
    else if (balancePart > balance)
        balancePart = balance;
    return single ? QStringLiteral("%1:%2 + %3:%4").arg(shopping, plain(card), debit, plain(balancePart))
                  : QStringLiteral("%1 (%2:%3 + %4:%5)").arg(debit, shopping, plain(card), debit, plain(balancePart));
}

} // namespace

void VQNPayViewModel::resetSinglePaymentLabelText(const std::shared_ptr<VQTicketPayment>& line)
{
    if (!VQUserConfigAssist::isSelectShoppingCard() || !line || !orderManager)
        return;
    if (line->payMethodCode != 2 || isMultiselect)
        return;
    const auto split = shoppingCardSplit(*orderManager, *line, true);
    singlePaymentLabelText.set(split ? *split : tr("储值卡"));
}

void VQNPayViewModel::resetFirstPaymentLabelText(const std::shared_ptr<VQTicketPayment>& line)
{
    if (!VQUserConfigAssist::isSelectShoppingCard() || !line || !orderManager)
        return;
    if (line->payMethodCode != 2) {
        firstPaymentLabelText.set(line->name);
        return;
    }
    if (const auto split = shoppingCardSplit(*orderManager, *line, false))
        firstPaymentLabelText.set(*split);
}

void VQNPayViewModel::resetSecondPaymentLabelText(const std::shared_ptr<VQTicketPayment>& line)
{
    if (!VQUserConfigAssist::isSelectShoppingCard() || !line || !orderManager)
        return;
    if (line->payMethodCode != 2) {
        secondPaymentLabelText.set(line->name);
        return;
    }
    if (const auto split = shoppingCardSplit(*orderManager, *line, false))
        secondPaymentLabelText.set(*split);
}

void VQNPayViewModel::updateUIByTicketPayments()
{
    for (const auto& line : ticketpayments) {
        if (!line)
            continue;
        if (line->name == firstPaymentLabelText.get())
            firstPaymentTextFieldText.set(twoPlaces(line->amount));
        if (line->name == secondPaymentLabelText.get())
            secondPaymentTextFieldText.set(twoPlaces(line->amount));
    }
}

bool VQNPayViewModel::hasSingleCashPayment() const
{
    if (ticketpayments.size() >= 2)
        return false;
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == payviewmodel::kCash)
            return true;
    return false;
}

bool VQNPayViewModel::hasDebitPayment() const
{
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == payviewmodel::kDebit)
            return true;
    return false;
}

Decimal VQNPayViewModel::getPassCardAmountWithTicketPayMents() const
{
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == payviewmodel::kPassCard)
            return orZero(line->amount);
    return Decimal(0);
}

void VQNPayViewModel::initMark()
{
    const auto order = orderManager ? orderManager->order : nullptr;
    if (order && !order->deskNO.isEmpty())
        mark.set(order->deskNO);
    else if (order && !order->tabletNO.isEmpty())
        mark.set(order->tabletNO);
    else
        mark.set(VQTabletNOManager::cashierTabletNO());
}

void VQNPayViewModel::initGuider()
{
    const auto order = orderManager ? orderManager->order : nullptr;
    if (order && order->guiderUid != 0) {
        if (auto found = VQGuiderDao::findByUid(order->guiderUid)) {
            guider = found;
            guiderName.set(found->name);
        }
        return;
    }
    guiderName.set(tr("无"));
}
