// What the pay screen asks of its view model beyond set-up and selection:
// the stored-value switching when the screen comes into view, the cashier's
// limit on a typed total, points to money, and the pay completion record.
#include "payment/pay/VQNPayViewModel.h"

#include "account/VQCashier.h"
#include "core/database/VQOptionDao.h"
#include "fees/VQNUniversalPayMethod.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "members/VQMember.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/complete/VQPayCompleteInfo.h"
#include "payment/pay/PayViewModelText.h"
#include "sale/order/VQOrderManager.h"

using platform::Decimal;
using payviewmodel::orZero;
using payviewmodel::plain;

// ---- Pay completion ----

// ---- Stored-value rows and switching ----

std::int64_t VQNPayViewModel::getDebitIndexFromAvailablePayMethods()
{
    return VQPayMethodHelper::getDebitIndexFromAvailablePayMethods(totalVariablePayMethodList());
}

std::int64_t VQNPayViewModel::getFirstNoDebitIndex()
{
    return VQPayMethodHelper::getNoDebitIndexFromAvailablePayMethods(totalVariablePayMethodList());
}

void VQNPayViewModel::isOnlyDebitPayMethodWithComplete(
    const std::function<void(bool only, std::int64_t debitRow)>& complete)
{
    const std::int64_t debitRow = getDebitIndexFromAvailablePayMethods();
    const bool only = totalVariablePayMethodList().size() == 1 && debitRow != -1;
    if (complete)
        complete(only, debitRow);
}

void VQNPayViewModel::refreshDebitPayment()
{
    if (isReservationDepositReceiptFinalPayment())
        return;
    bool unpaidDebit = false;
    for (const auto& line : ticketpayments)
        if (line && line->payMethod == payviewmodel::kDebit && !line->payStatus)
            unpaidDebit = true;
    if (!unpaidDebit || (orderManager && orderManager->getMember()))
        return;
    const std::int64_t other = getFirstNoDebitIndex();
    const bool autoSwitch =
        VQOptionDao::optionValueForKey(QStringLiteral("Option_When_Debit_First_Whether_Auto_Switch_Second"))
        == QLatin1String("1");
    if (other != -1 && autoSwitch) {
        didSelectAtIndexPath(IndexPath::forRow(static_cast<int>(other), 0));
        return;
    }
    if (selectMemberBlock)
        selectMemberBlock();
    limitPayments();
}

// ---- Cashier limit on a typed total ----

bool VQNPayViewModel::canModifyPriceWithAmount(const Decimal& amount)
{
    if (amount.isNaN() || !info || !hasCashierForLimits_)
        return false;
    info->amount = amount;
    computerOrderDiscount();
    computeAmountDeduct();
    if (info->originalAmount.isNaN() || info->originalAmount.isZero())
        return false;
    const Decimal rate = tmpOrderDiscount.value_or(Decimal(100));
    return !(cashierLowestDiscount && rate < *cashierLowestDiscount);
}

// ---- Points to money ----

void VQNPayViewModel::okUsePointExchangeMoneyWithPoint(const Decimal& point, const Decimal& amount)
{
    processPointExchangeMoneyBgViewHidden(false);
    processUsePointButtonHidden(true);
    pointExchangeMoney.set(VQCurrentLocaleControl::getMoneySign() + plain(amount));
    processMemberPointExchangeWithPoint(point, amount);
}

void VQNPayViewModel::processMemberPointExchangeWithPoint(const Decimal& point, const Decimal& amount)
{
    processTotalAmountTextFieldEnable();
    memberPointExchange = point;
    memberPointExchangeAmount = amount;
    if (!info)
        return;
    // The recomputed due already has the prepaid-card, member-code and partner
    // amounts taken off; only the points money is left to take.
    refreshPayInfo(*info, tmpOrderDiscount);
    info->customerPointExchange = amount;
    info->customerPoint = point;
    if (!orZero(point).isZero())
        info->amount = info->amount - orZero(amount);
    receiveAmountTextFieldText.set(plain(info->amount));
    changeReceiveAmountTextField(plain(info->amount));

    const Payments paying = payingLines();
    if (paying.isEmpty())
        return;
    resetSinglePaymentLabelText(paying.first());
    if (isMultiselect) {
        resetFirstPaymentLabelText(paying.first());
        if (paying.size() > 1)
            resetSecondPaymentLabelText(paying.last());
    }
}

void VQNPayViewModel::resetPointExchangeWithHiddenPointExchange(bool hidden)
{
    // Cancelling shows the points button again only when the member's points
    // still buy an offer.
    cancelUsePointExchangeMoneyWithUsePointButtonHidden(!localCustomerPointExchangeAmount);
    if (orderManager && orderManager->getMember())
        processPointExchangeMoneyBgViewHidden(hidden);
}
