// The pay screen's views follow the view model: each bound view shows the
// property's value at once and every later write of it, repeats included,
// in the writer's turn.
#include "payment/screens/VQNPayController.h"

#include "payment/pay/VQNPayViewModel.h"
#include "ui/bars/VQTopView.h"
#include "ui/fields/VQTextField.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace {

// A binding holds its view weakly and ends with the controller (the context).
template <class T, class View, class Apply>
void bindTo(platform::ObservableProperty<T>& property, View* view, QObject* context, Apply apply)
{
    QPointer<View> weak(view);
    property.observe(
        [weak, apply](const T& value) {
            if (weak)
                apply(weak.data(), value);
        },
        context);
}

template <class View>
void bindText(platform::ObservableProperty<QString>& property, View* view, QObject* context)
{
    bindTo(property, view, context, [](View* target, const QString& value) { target->setText(value); });
}

void bindHidden(platform::ObservableProperty<bool>& property, QWidget* view, QObject* context)
{
    bindTo(property, view, context, [](QWidget* target, const bool& hidden) { target->setHidden(hidden); });
}

void bindEnabled(platform::ObservableProperty<bool>& property, QWidget* view, QObject* context)
{
    bindTo(property, view, context, [](QWidget* target, const bool& enabled) { target->setEnabled(enabled); });
}

void setTextColor(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

} // namespace

QString VQNPayController::detailButtonImageName(std::int64_t type)
{
    return type == 0 ? QStringLiteral("n_scan_red.png") : QStringLiteral("n_coupon_detail.png");
}

void VQNPayController::bindData()
{
    VQNPayViewModel* model = viewModel();
    QPointer<VQNPayController> self(this);

    bindTo(model->topViewLeftTitle, this, this, [](VQNPayController* screen, const QString& title) {
        if (screen->topView)
            screen->topView->setLeftTitle(title);
    });
    // True gives the default field the keyboard again, also when it already
    // had it and another field took it since.
    bindTo(model->additionalTextFieldBecomeFirstResponder, this, this, [](VQNPayController* screen, const bool& take) {
        if (!screen->additionalTextField)
            return;
        if (take)
            screen->additionalTextField->becomeFirstResponder();
        else
            screen->additionalTextField->resignFirstResponder();
    });
    bindText(model->guiderTitleButtonTitle, guiderTitleButton.data(), this);
    bindText(model->markTitleButtonTitle, markTitleButton.data(), this);
    bindText(model->mark, markLabel.data(), this);
    bindText(model->guiderName, guiderLabel.data(), this);
    bindText(model->totalAmountTitle, totalAmountTitleLabel.data(), this);
    bindText(model->couponButtonTitle, couponButton.data(), this);
    bindText(model->discountButtonTitle, discountButton.data(), this);
    bindText(model->prepaidCardButtonTitle, prepaidCardButton.data(), this);
    bindText(model->shoppingCardButtonTitle, shoppingCardButton.data(), this);
    bindText(model->discountedAmountTitle, discountedAmountTitleLabel.data(), this);
    bindText(model->couponTitle, couponTitleLabel.data(), this);
    bindText(model->discountRateTitle, discountRateTitleLabel.data(), this);
    bindText(model->receiveAmountTitle, receiveAmountTitleLabel.data(), this);
    bindText(model->changeTitle, changeTitleLabel.data(), this);
    bindHidden(model->couponButtonHidden, couponButton, this);
    bindHidden(model->discountButtonHidden, discountButton, this);
    bindHidden(model->shoppingCardButtonHidden, shoppingCardButton, this);
    bindHidden(model->prepaidCardButtonHidden, prepaidCardButton, this);
    bindText(model->totalAmountText, totalAmountTextField.data(), this);
    bindTo(model->totalAmountTextColor, totalAmountTextField.data(), this,
           [](VQTextField* field, const QColor& colour) { setTextColor(field, colour); });
    bindEnabled(model->totalAmountTextFieldEnable, totalAmountTextField, this);
    bindHidden(model->totalAmountLineViewHidden, totalAmountLineView, this);
    bindHidden(model->passProductInfoLabelHidden, passProductInfoLabel, this);
    bindHidden(model->prepaidCardInfoLabelHidden, prepaidCardTitleLabel, this);
    bindText(model->prepaidCardLabelTitle, prepaidCardTitleLabel.data(), this);
    bindText(model->passProductInfoLabelText, passProductInfoLabel.data(), this);
    bindText(model->discountedAmountTextFieldText, discountedAmountTextField.data(), this);
    bindText(model->couponTextFieldText, couponTextField.data(), this);
    bindText(model->discountRateTextFieldText, discountRateTextField.data(), this);
    bindTo(model->singlePaymentLabelText, singlePaymentLabel.data(), this, [](QLabel* label, const QString& name) {
        label->setText(name.isEmpty() ? QString() : QStringLiteral("(%1)").arg(name));
    });
    bindEnabled(model->receiveAmountTextFieldEnable, receiveAmountTextField, this);
    bindText(model->receiveAmountTextFieldText, receiveAmountTextField.data(), this);
    bindHidden(model->usePointButtonHidden, usePointButton, this);
    bindText(model->usePointButtonText, usePointButton.data(), this);
    bindHidden(model->pointExchangeMoneyBgViewHidden, pointExchangeMoneyBgView, this);
    bindText(model->pointExchangeMoneyTitle, pointExchangeMoneyTitleLabel.data(), this);
    bindText(model->pointExchangeMoney, pointExchangeMoneyLabel.data(), this);
    bindText(model->changeLabelText, changeLabel.data(), this);
    bindHidden(model->multiplePaymentViewHidden, multiplePaymentView, this);
    bindText(model->firstPaymentLabelText, firstPaymentLabel.data(), this);
    bindText(model->firstPaymentTextFieldText, firstPaymentTextField.data(), this);
    bindHidden(model->secondPaymentViewHidden, secondPaymentView, this);
    bindText(model->secondPaymentLabelText, secondPaymentLabel.data(), this);
    bindText(model->secondPaymentTextFieldText, secondPaymentTextField.data(), this);
    bindEnabled(model->additionalTextFieldEnable, additionalTextField, this);
    bindTo(functionType, detailButton.data(), this, [](QPushButton* button, const std::int64_t& type) {
        const QString name = detailButtonImageName(type);
        button->setIcon(QIcon(QStringLiteral(":/images/") + name));
        button->setProperty("imageName", name);
    });
}
