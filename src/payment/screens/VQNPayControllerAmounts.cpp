// The pay screen's amount fields: typed texts go to the view model as they
// are typed, a field that begins editing selects its whole text, the price
// fields open only with the right to change the order's price, and leaving
// a price field checks the cashier's lowest rate and highest allowance.
#include "payment/screens/VQNPayController.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/StringTransforms.h"
#include "payment/VQPayInfo.h"
#include "payment/pay/VQNPayViewModel.h"
#include "payment/screens/PayScreenText.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/ValueStream.h"
#include "ui/fields/VQTextField.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"

#include <charconv>

using payscreen::tr;
using platform::Decimal;

namespace {

constexpr double kSelectAllDelay = 0.5;

// The value written with six decimals ("%lf") and read back: the limits
// are worked out on that text, as the till always did.
Decimal throughSixDecimals(double value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (written.ec != std::errc())
        return Decimal::notANumber();
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

QString rateString(const std::optional<Decimal>& rate)
{
    return rate && !rate->isNaN() ? rate->stringValue() : QStringLiteral("100");
}

} // namespace

// ---- Wiring ----

void VQNPayController::connectTextFields()
{
    using platform::ui::ControlEvent;
    QPointer<VQNPayController> self(this);
    const QList<VQTextField*> fields = {totalAmountTextField,  discountedAmountTextField, couponTextField,
                                        discountRateTextField, receiveAmountTextField,    firstPaymentTextField,
                                        secondPaymentTextField, additionalTextField};
    for (VQTextField* field : fields) {
        field->setDelegate(this);
        QPointer<VQTextField> weak(field);
        field->addTarget(
            ControlEvent::EditingDidEnd,
            [self, weak] {
                if (self && weak)
                    self->textFieldEditingDidEnd(weak);
            },
            this);
    }
    QPointer<VQTextField> coupon(couponTextField.data());
    couponTextField->addTarget(
        ControlEvent::EditingDidEndOnExit,
        [self, coupon] {
            if (self && coupon)
                self->textFieldDidEndOnExit(coupon);
        },
        this);
}

void VQNPayController::disconnectTextFields()
{
    for (VQTextField* field : {totalAmountTextField.data(), discountedAmountTextField.data(), couponTextField.data(),
                               discountRateTextField.data(), receiveAmountTextField.data(),
                               firstPaymentTextField.data(), secondPaymentTextField.data(),
                               additionalTextField.data()}) {
        if (!field)
            continue;
        field->setDelegate(nullptr);
        if (auto* actions = platform::ui::ControlActions::find(field))
            actions->removeActions(platform::ui::ControlEvent::AllEditingEvents);
    }
}

void VQNPayController::observeTypedText(VQTextField* field, std::function<void(const QString&)> sink)
{
    auto texts = platform::ValueStream<QString>::create();
    texts->skip(1)->distinctUntilChanged()->subscribe(std::move(sink), this);
    QPointer<VQTextField> weak(field);
    field->addTarget(
        platform::ui::ControlEvent::AllEditingEvents,
        [texts, weak] {
            if (weak)
                texts->send(weak->text());
        },
        this);
    texts->send(field->text());
}

void VQNPayController::selectAllWhenEditingBegins(VQTextField* field)
{
    QPointer<VQTextField> weak(field);
    field->addTarget(
        platform::ui::ControlEvent::EditingDidBegin,
        [weak] {
            if (!weak)
                return;
            weak->isSelectAllText = true;
            platform::dispatchMainAfter(kSelectAllDelay, [weak] {
                if (weak)
                    weak->selectAll();
            });
        },
        this);
}

void VQNPayController::bindActions()
{
    QPointer<VQNPayController> self(this);
    QPointer<VQTextField> discounted(discountedAmountTextField.data());
    observeTypedText(discountedAmountTextField, [self, discounted](const QString& text) {
        if (!self)
            return;
        self->viewModel()->changeAmountWithDiscountedAmount(text);
        // The field keeps what the cashier typed, whatever the update wrote.
        if (discounted)
            discounted->setText(text);
    });
    observeTypedText(discountRateTextField, [self](const QString& text) {
        if (self)
            self->viewModel()->changeAmountWithDiscountRate(text);
    });
    observeTypedText(receiveAmountTextField, [self](const QString& text) {
        if (self)
            self->viewModel()->changeReceiveAmountTextField(text);
    });
    for (VQTextField* field : {discountedAmountTextField.data(), discountRateTextField.data(),
                               receiveAmountTextField.data(), firstPaymentTextField.data(),
                               secondPaymentTextField.data()})
        selectAllWhenEditingBegins(field);
    observeTypedText(firstPaymentTextField, [self](const QString& text) {
        if (self)
            self->viewModel()->changeFirstPaymentTextFieldText(text);
    });
    observeTypedText(secondPaymentTextField, [self](const QString& text) {
        if (self)
            self->viewModel()->changeSecondPaymentTextFieldText(text);
    });
}

// ---- Price fields: the editing gate and the cashier's limits ----

bool VQNPayController::isPriceField(const platform::ui::TextField* field) const
{
    return field
        && (field == totalAmountTextField.data() || field == discountedAmountTextField.data()
            || field == discountRateTextField.data());
}

QString VQNPayController::cashierLimitMessage(const char* format, const std::optional<Decimal>& limit)
{
    const auto cashier = viewModel()->currCashier();
    // "%%" is a percent sign; it is kept out of the places while they are filled.
    QString pattern = tr(format);
    pattern.replace(QStringLiteral("%%"), QString(QChar(0xE000)));
    QString message = StringTransforms::fillingPlaces(
        pattern, {cashier ? cashier->name : QString(), cashier ? cashier->code : QString(),
                  limit && !limit->isNaN() ? limit->stringValue() : QString()});
    return message.replace(QChar(0xE000), QLatin1Char('%'));
}

bool VQNPayController::textFieldShouldBeginEditing(platform::ui::TextField* field)
{
    if (!isPriceField(field))
        return true;
    VQNPayViewModel* model = viewModel();
    if (model->canModifyPrice) {
        if (singleKeyboardView) {
            field->setInputView(singleKeyboardView);
            singleKeyboardView->setTextField(field);
        }
        return true;
    }
    QPointer<VQNPayController> self(this);
    QPointer<platform::ui::TextField> weak(field);
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kChangeOrderPrice, false,
        [self, weak](std::shared_ptr<const VQCashier> cashier) {
            if (!self || !cashier)
                return;
            VQNPayViewModel* vm = self->viewModel();
            vm->canModifyPrice = true;
            // The authorising cashier's limits apply from now on.
            vm->currCashier.set(cashier);
            if (weak)
                weak->becomeFirstResponder();
        },
        [] {});
    return false;
}

void VQNPayController::textFieldDidEndEditing(platform::ui::TextField* field)
{
    VQNPayViewModel* model = viewModel();
    if (model->isPaying || confirming_)
        return;
    if (model->notRequiredVerifyCashierLowestDiscount) {
        model->notRequiredVerifyCashierLowestDiscount = false;
        return;
    }
    if (!isPriceField(field))
        return;
    model->canPay = true;
    model->noCashierLowest = false;

    const QString text = field->text().isEmpty() ? QStringLiteral("0") : field->text();
    const Decimal value = Decimal::fromString(text);
    const QString lowestMessage = cashierLimitMessage("收银员%@ 工号:%@ 最低折扣为%@%%", model->cashierLowestDiscount);
    if (value.isNaN()) {
        alert(lowestMessage);
        refreshDiscountUI();
        return;
    }
    const Decimal original = model->info ? model->info->originalAmount : Decimal(0);
    const Decimal rounded = VQDecimalPlaceControl::notRounding(original, Decimal::RoundingMode::Plain, 2);
    QString refusal;
    QString rate;
    if (field == discountRateTextField.data()) {
        const Decimal allowance = value >= Decimal(100)
            ? Decimal(0)
            : rounded * throughSixDecimals(100.0 - value.doubleValue()) / Decimal(100);
        if (!model->canModifyDiscount(value))
            refusal = lowestMessage;
        else if (!model->canModifyDiscountPrice(allowance))
            refusal = cashierLimitMessage("收银员%@ 工号:%@ 最高折让价为%@", model->cashierLowestPriceDiscount);
        else
            rate = value.stringValue();
    } else {
        const Decimal allowance = rounded - value;
        const Decimal typedRate = rounded.sign() <= 0
            ? Decimal(100)
            : value / throughSixDecimals(rounded.doubleValue()) * Decimal(100);
        if (!model->canModifyDiscount(typedRate))
            refusal = lowestMessage;
        else if (!model->canModifyDiscountPrice(allowance))
            refusal = cashierLimitMessage("收银员%@ 工号:%@ 最高折让价为%@", model->cashierLowestPriceDiscount);
        else
            rate = rateString(model->tmpOrderDiscount);
    }
    if (!refusal.isNull()) {
        // Shown by the confirm key, which refuses to pay until an entry passes.
        model->noCashierLowest = true;
        model->noCashierLowestStr = refusal;
        return;
    }
    discountRateTextField->setText(rate);
    model->changeAmountWithDiscountRate(rate);
}

bool VQNPayController::verifyCanPayWtihTextField(VQTextField* field)
{
    if (!isPriceField(field))
        return true;
    VQNPayViewModel* model = viewModel();
    model->canPay = true;
    // Here an empty field is no entry at all.
    const Decimal value = Decimal::fromString(field->text());
    if (value.isNaN())
        return false;
    QString rate;
    if (field == discountRateTextField.data()) {
        if (!model->canModifyDiscount(value))
            return false;
        rate = value.stringValue();
    } else {
        if (!model->canModifyPriceWithAmount(value))
            return false;
        rate = rateString(model->tmpOrderDiscount);
    }
    discountRateTextField->setText(rate);
    model->changeAmountWithDiscountRate(rate);
    return true;
}

void VQNPayController::refreshDiscountUI()
{
    VQNPayViewModel* model = viewModel();
    const QString rate = model->cashierLowestDiscount && !model->cashierLowestDiscount->isNaN()
        ? model->cashierLowestDiscount->stringValue()
        : QString();
    discountRateTextField->setText(rate);
    model->changeAmountWithDiscountRate(rate);
    model->canPay = true;
}
