// Combined payment, the payment lines that follow every choice, the manual
// received amount for cash, and the chosen pay methods handed to the
// promotion engine.
#include "payment/pay/VQNPayViewModel.h"

#include "core/options/VQUserConfigAssist.h"
#include "fees/VQExtraChargeControl.h"
#include "fees/VQNUniversalPayMethod.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/OCPayMethodHelper.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrderManager.h"

using platform::Decimal;
using payviewmodel::plain;
using payviewmodel::tr;
using payviewmodel::twoPlaces;

VQNPayViewModel::Payments VQNPayViewModel::payingLines() const
{
    Payments lines;
    for (const auto& line : ticketpayments)
        if (line && line->payMethod != payviewmodel::kPassCard)
            lines.append(line);
    return lines;
}

void VQNPayViewModel::addTicketPayment(const std::shared_ptr<VQTicketPayment>& line)
{
    if (!line)
        return;
    for (const auto& present : ticketpayments)
        if (present && present->payMethodCode == line->payMethodCode)
            return;
    ticketpayments.append(line);
}

void VQNPayViewModel::removeTicketPayment(const std::shared_ptr<VQTicketPayment>& line)
{
    const std::int32_t code = line ? line->payMethodCode : 0;
    ticketpayments.removeIf([code](const std::shared_ptr<VQTicketPayment>& present) {
        return present && present->payMethodCode == code;
    });
}

bool VQNPayViewModel::isOpenMultiselect()
{
    // A reduced self-service screen and the deposit itself are paid with one method.
    if (posScanClientOnSelpHelp || isReservationDepositReceiptPrepayAount())
        return false;
    if (selectedPaymentRows.isEmpty())
        return true;
    const auto method = methodAtRow(selectedPaymentRows.last());
    if (method && VQExtraChargeControl::paymentHasExtraChargeWithUniversalPayMethod(method.get(), nullptr)) {
        platform::Prompts::shared().alert({QString(), tr("组合支付不能有附加费的支付方式"), {{tr("OK")}}}, [](int) {});
        return false;
    }
    return true;
}

void VQNPayViewModel::didTapCheckBox(bool on)
{
    clearPrepaidCardListExchangeMoneyDatas();
    isMultiselect = on;
    if (on) {
        multiplePaymentViewHidden.set(false);
        secondPaymentViewHidden.set(true);
        singlePaymentLabelText.set(QString());
        if (!ticketpayments.isEmpty()) {
            const auto first = ticketpayments.first();
            firstPaymentLabelText.set(first->name);
            firstPaymentTextFieldText.set(twoPlaces(first->amount));
            resetFirstPaymentLabelText(first);
        } else {
            firstPaymentLabelText.set(QString());
            firstPaymentTextFieldText.set(QStringLiteral("0"));
        }
        return;
    }
    multiplePaymentViewHidden.set(true);
    secondPaymentViewHidden.set(true);
    if (selectedPaymentRows.size() > 1)
        deselectFirstPayment();
    if (!ticketpayments.isEmpty()) {
        singlePaymentLabelText.set(ticketpayments.first()->name);
        resetSinglePaymentLabelText(ticketpayments.first());
    } else {
        singlePaymentLabelText.set(QString());
    }
}

void VQNPayViewModel::setPaymentWithName(const QString& name, const QString& payment, std::int32_t code, bool selected)
{
    // Buttons.
    if (fullFixPriceStatus) {
        receiveAmountTextFieldEnable.set(false);
        discountButtonHidden.set(true);
    } else {
        receiveAmountTextFieldEnable.set(true);
        const bool reduced = posScanClientOnSelpHelp || isReservationDepositReceiptPrepayAount() || onlineOrder;
        couponButtonHidden.set(reduced);
        discountButtonHidden.set(reduced);
        prepaidCardButtonHidden.set(reduced);
        shoppingCardButtonHidden.set(reduced);
        if (!VQUserConfigAssist::isSelectShoppingCard())
            shoppingCardButtonHidden.set(true);
        if (VQUserConfigAssist::isZQVVIPCard())
            shoppingCardButtonHidden.set(false);
        if (thirdPayRequest) {
            discountButtonHidden.set(true);
            shoppingCardButtonHidden.set(true);
            couponButtonHidden.set(true);
        }
        if (zqvCardCouponPayRequest) {
            discountButtonHidden.set(true);
            prepaidCardButtonHidden.set(true);
            couponButtonHidden.set(true);
        }
    }

    // The cashier chooses the shopping cards again for the new methods.
    if (VQUserConfigAssist::isSelectShoppingCard() && orderManager) {
        orderManager->shoppingCardList.reset();
        orderManager->maxShoppingCardCostList.reset();
        orderManager->lastShoppingCardCostList.reset();
    }

    const Payments before = payingLines();
    const Decimal due = info ? info->amount : Decimal(0);
    if (isMultiselect) {
        auto line = std::make_shared<VQTicketPayment>();
        line->name = name;
        line->payMethod = payment;
        line->payMethodCode = code;
        if (before.isEmpty()) {
            ticketpayments.clear();
            line->amount = payviewmodel::amountOf(receiveAmountTextFieldText.get());
            addTicketPayment(line);
            firstPaymentLabelText.set(line->name);
            firstPaymentTextFieldText.set(twoPlaces(line->amount));
            secondPaymentViewHidden.set(true);
        } else if (before.size() == 1) {
            const auto first = before.first();
            firstPaymentLabelText.set(first->name);
            firstPaymentTextFieldText.set(twoPlaces(first->amount));
            secondPaymentViewHidden.set(false);
            secondPaymentLabelText.set(name);
            secondPaymentTextFieldText.set(QStringLiteral("0"));
            line->amount = Decimal(0);
            addTicketPayment(line);
        } else if (selected) {
            const auto first = before.first();
            first->amount = due;
            removeTicketPayment(first);
            firstPaymentLabelText.set(first->name);
            firstPaymentTextFieldText.set(twoPlaces(due));
            secondPaymentViewHidden.set(false);
            secondPaymentLabelText.set(name);
            secondPaymentTextFieldText.set(QStringLiteral("0"));
            line->amount = Decimal(0);
            addTicketPayment(line);
        } else {
            std::shared_ptr<VQTicketPayment> dropped = before.first();
            for (const auto& present : before)
                if (present->payMethod == payment) {
                    dropped = present;
                    break;
                }
            removeTicketPayment(dropped);
            if (!ticketpayments.isEmpty()) {
                const auto first = ticketpayments.first();
                first->amount = due;
                firstPaymentLabelText.set(first->name);
                firstPaymentTextFieldText.set(twoPlaces(first->amount));
            }
            secondPaymentViewHidden.set(true);
        }
        maxMemberPay(info ? info->pay : Decimal(0));
    } else {
        multiplePaymentViewHidden.set(true);
        if (selected) {
            singlePaymentLabelText.set(name);
            receiveAmountTextFieldText.set(plain(due));
            auto line = std::make_shared<VQTicketPayment>();
            line->name = name;
            line->amount = due;
            line->payMethodCode = code;
            line->payMethod = payment;
            ticketpayments = {line};
        } else {
            if (!before.isEmpty()) {
                std::shared_ptr<VQTicketPayment> dropped = before.first();
                for (const auto& present : before)
                    if (present->payMethod == payment) {
                        dropped = present;
                        break;
                    }
                removeTicketPayment(dropped);
            }
            if (!ticketpayments.isEmpty()) {
                ticketpayments.first()->amount = due;
                singlePaymentLabelText.set(ticketpayments.first()->name);
            }
            receiveAmountTextFieldText.set(plain(due));
        }
    }

    if (checkMemberDiscount()) {
        changeAmountWithDiscountRate(QStringLiteral("100"));
        couponDetail();
    }

    updateUIByTicketPayments();
    processPaymentExtraChargeWithPayMethodCode(code);

    if (isRefrshPromotion && !ticketpayments.isEmpty() && !onlineOrder) {
        isRefrshPromotion = false;
        OCPayMethodHelper::sharedInstance().setCurrentPayMethodList(ticketpayments);
        refreshComputePromotion();
        if (!ticketpayments.isEmpty() && info)
            ticketpayments.first()->amount = info->amount;
        if (info)
            info->pay = info->amount;
        updateUIByTicketPayments();
    }
}

void VQNPayViewModel::limitPayments()
{
    limitPaymentsSubject()->send(0);
}

void VQNPayViewModel::processLimitPayments()
{
    const Payments lines = payingLines();
    if (isMultiselect) {
        if (!lines.isEmpty())
            resetFirstPaymentLabelText(lines.first());
        if (lines.size() > 1)
            resetSecondPaymentLabelText(lines.at(1));
        if (enableTextFieldBlock)
            enableTextFieldBlock(static_cast<unsigned>(selectedPaymentRows.size()));
        return;
    }
    bool cash = false;
    for (int row : selectedPaymentRows) {
        const auto method = methodAtRow(row);
        if (method && method->payMethodCode == 1)
            cash = true;
    }
    if (cash) {
        enableReceiveAmountTextField(true);
    } else {
        enableReceiveAmountTextField(false);
        additionalTextFieldBecomeFirstResponder.set(true);
        clearChange();
    }
}

void VQNPayViewModel::processCashPaymentUseManual()
{
    processTotalAmountTextFieldEnable();
    if (!info)
        return;
    info->pay = info->amount;
    Decimal received = info->amount;
    if (cashPaymentUseManualStatus && hasSingleCashPayment()) {
        info->pay = Decimal(0);
        received = Decimal(0);
        setPaymentWithName(tr("现金"), payviewmodel::kCash, 1, true);
        if (!ticketpayments.isEmpty())
            ticketpayments.first()->amount = Decimal(0);
        // The line's own refresh summed the payment before it was zeroed.
        info->pay = VQPayMethodHelper::getInfoPayWithTicketpayments(ticketpayments);
    }
    info->change = Decimal(0);
    receiveAmountTextFieldText.set(plain(received));
    changeLabelText.set(received > info->amount ? plain(received - info->amount) : QStringLiteral("0"));
}
