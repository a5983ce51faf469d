// The pay screen's keypad keys (confirm, remarks, print-receipt box), its
// character filter for the amount fields and the editing-ended handlers.
#include "payment/screens/VQNPayController.h"

#include "account/VQCashier.h"
#include "api/VQWebReportRequest.h"
#include "core/database/VQOptionDao.h"
#include "core/support/VQWebReportOper.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/PayScreenText.h"
#include "platform/dispatch/DispatchQueue.h"
#include "restaurant/VQNHangOrderControl.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sale/order/VQTicketTagControl.h"
#include "ui/fields/VQTextField.h"


using payscreen::tr;
using platform::Decimal;


// ---- Confirm key ----

void VQNPayController::okOnDigitalKeyboardView()
{
    VQNPayViewModel* model = viewModel();
    // The field being edited is taken before the limits are re-applied:
    // re-applying them moves the keyboard to the received-amount field.
    VQTextField* focused = nullptr;
    for (const QPointer<VQTextField>& field : digitalKeyboardTextFields)
        if (field && field->isFirstResponder()) {
            focused = field;
            break;
        }
    QPointer<VQTextField> focusedField(focused);
    confirming_ = true;
    model->limitPayments();
    confirming_ = false;
    focused = focusedField.data();
    if (model->noCashierLowest) {
        alert(model->noCashierLowestStr);
        return;
    }
    if (!canUseCouponJudge())
        return;
    if (focused && focused == discountedAmountTextField.data()) {
        const bool passed = verifyCanPayWtihTextField(focused);
        // Its own end of editing, when the move below causes it, is not
        // checked a second time.
        if (passed && focused->isFirstResponder())
            model->notRequiredVerifyCashierLowestDiscount = true;
        discountRateTextField->becomeFirstResponder();
        if (!passed)
            return;
    } else if (!verifyCanPayWtihTextField(focused)) {
        if (!model->cashierLowestDiscount || model->cashierLowestDiscount->isNaN()) {
            // An entry that is no number never switches the cashier's limit off.
            refuseUnreadableEntry(focused);
            return;
        }
        alert(cashierLimitMessage("收银员%@ 工号:%@ 最低折扣为%@%%", model->cashierLowestDiscount));
        refreshDiscountUI();
        if (focused == totalAmountTextField.data() && model->info)
            totalAmountTextField->setText(model->info->amount.stringValue());
        return;
    }

    // Both limits hold for the whole-order rate in force, whichever field
    // the cashier used last.
    const Decimal rate = model->tmpOrderDiscount && !model->tmpOrderDiscount->isNaN() ? *model->tmpOrderDiscount
                                                                                      : Decimal(100);
    if (rate != Decimal(100)) {
        const Decimal original = VQDecimalPlaceControl::notRounding(
            model->info ? model->info->originalAmount : Decimal(0), Decimal::RoundingMode::Plain, 2);
        const Decimal allowance = rate >= Decimal(100)
            ? Decimal(0)
            : VQDecimalPlaceControl::notRounding(original * (Decimal(100) - rate) / Decimal(100),
                                                 Decimal::RoundingMode::Plain, 2);
        if (!model->canModifyDiscount(rate)) {
            alert(cashierLimitMessage("收银员%@ 工号:%@ 最低折扣为%@%%", model->cashierLowestDiscount));
            return;
        }
        if (!model->canModifyDiscountPrice(allowance)) {
            alert(cashierLimitMessage("收银员%@ 工号:%@ 最高折让价为%@", model->cashierLowestPriceDiscount));
            return;
        }
    }

    model->isPaying = true;
    if (completePayState) {
        backToMainController();
        return;
    }
    VQWebReportRequest::simpleReportWithKey(QStringLiteral("12000001"), QStringLiteral("1"));
    VQWebReportRequest::simpleReportWithKey(
        QStringLiteral("12000004"), QString::number(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart()));
    if (couponTextField && couponTextField->isFirstResponder()) {
        validateTextFieldPromotionCoupon();
        return;
    }

    const bool mark = VQOptionDao::statusForKey(QStringLiteral("vq_display_popup_tablet_no_input_on_pay_setting"), false);
    const bool remarks = VQNHangOrderControl::hasShowInputRemark();
    int type = -1;
    if (remarks)
        type = mark ? 0 : 2;
    else if (mark)
        type = 1;
    else {
        QList<std::int64_t> tags;
        if (orderManager && orderManager->order && orderManager->order->userTicketTagUidList)
            tags = *orderManager->order->userTicketTagUidList;
        if (!VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectedTagUids(tags))
            type = 0;
    }
    if (type < 0) {
        model->ok();
        return;
    }
    QPointer<VQNPayController> self(this);
    popupInputMakrRemarksControllerWithType(type, [self] {
        if (self)
            self->viewModel()->ok();
    });
}

void VQNPayController::refuseUnreadableEntry(VQTextField* field)
{
    VQNPayViewModel* model = viewModel();
    alert(tr("请输入正确的数字"));
    if (field == discountRateTextField.data())
        field->setText(model->tmpOrderDiscount && !model->tmpOrderDiscount->isNaN()
                           ? model->tmpOrderDiscount->stringValue()
                           : QStringLiteral("100"));
    else if (field == discountedAmountTextField.data())
        field->setText(model->discountedAmountTextFieldText());
    else if (field == totalAmountTextField.data())
        field->setText(model->totalAmountText());
}

// ---- Remarks key and print-receipt box ----

void VQNPayController::remarksOnDigitalKeyboardView()
{
    inputRemarks();
}

void VQNPayController::didTapCheckBoxKeyboardView(bool on)
{
    setDigitalKeyboardViewCheckBoxOn(on);
    if (!VQOptionDao::setOptionValue(on ? QStringLiteral("1") : QStringLiteral("0"),
                                     QStringLiteral("OPTION_IS_PRINT_RECEIPT")))
        alert(tr("保存失败"));
}

// ---- Character filter and editing ended ----

bool VQNPayController::shouldChangeCharactersInRange(platform::ui::TextField* field, int start, int length,
                                                     const QString& replacement)
{
    auto* textField = qobject_cast<VQTextField*>(field);
    if (!textField)
        return true;
    VQNPayViewModel* model = viewModel();
    const auto& lines = model->ticketpayments;
    const std::shared_ptr<VQTicketPayment> first = lines.isEmpty() ? nullptr : lines.first();
    const std::shared_ptr<VQTicketPayment> last = lines.isEmpty() ? nullptr : lines.last();
    const bool firstField = textField == firstPaymentTextField.data();
    const bool secondField = textField == secondPaymentTextField.data();
    const std::shared_ptr<VQTicketPayment>& line = firstField ? first : last;
    const bool cashLine = line && line->payMethodCode == 1;

    if (textField->isSelectAllText) {
        textField->isSelectAllText = false;
        if (firstField || secondField) {
            if (line && !cashLine && !model->shouldChangeOnMultiPayTextField(replacement))
                return false;
            if (firstField)
                model->changeFirstPaymentTextFieldText(replacement);
            else
                model->changeSecondPaymentTextFieldText(replacement);
        }
        textField->setText(replacement);
        if (textField == receiveAmountTextField.data())
            model->changeReceiveAmountTextField(replacement);
        return false;
    }
    if ((firstField || secondField) && line && !cashLine) {
        QString next = textField->text();
        next.replace(start, length, replacement);
        return model->shouldChangeOnMultiPayTextField(next);
    }
    return true;
}

void VQNPayController::textFieldEditingDidEnd(VQTextField* field)
{
    if (field == couponTextField.data()) {
        defaultControlBecomeFirstResponder();
        return;
    }
    // Re-applying the limits gives a field the keyboard: it waits until the
    // focus change under way is over, and is left out when another field
    // took the keyboard or the screen is no longer shown (it is re-applied
    // when the screen shows again and by the confirm key).
    QPointer<VQNPayController> self(this);
    platform::dispatchMain([self] {
        if (!self || platform::ui::TextField::currentFirstResponder())
            return;
        QWidget* root = self->viewIfLoaded();
        if (root && root->isVisible())
            self->viewModel()->limitPayments();
    });
}

void VQNPayController::textFieldDidEndOnExit(VQTextField*)
{
    validateTextFieldPromotionCoupon();
}

void VQNPayController::defaultControlBecomeFirstResponder()
{
    // The coupon field ends editing also when another field takes the
    // keyboard: the default field takes it only when nobody did.
    QPointer<VQNPayController> self(this);
    platform::dispatchMain([self] {
        if (self && self->additionalTextField && !platform::ui::TextField::currentFirstResponder())
            self->additionalTextField->becomeFirstResponder();
    });
}
