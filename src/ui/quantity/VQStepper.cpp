#include "ui/quantity/VQStepper.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/TextNumberScan.h"
#include "platform/uikit/EdgePin.h"
#include "ui/fields/VQTextField.h"

#include <algorithm>

namespace vqstepper_detail {

const bool registered = InterfaceFiles::registerView<VQStepper>(QStringLiteral("VQStepper"));

} // namespace vqstepper_detail

VQStepper::VQStepper(QWidget* parent)
    : QWidget(parent)
{
    resize(120, 36);
    auto* minus = new QPushButton(QStringLiteral("-"), this);
    minus->setObjectName(QStringLiteral("decreaseButton"));
    minus->setFocusPolicy(Qt::NoFocus);
    decreaseButton = minus;
    auto* plus = new QPushButton(QStringLiteral("+"), this);
    plus->setObjectName(QStringLiteral("increaseButton"));
    plus->setFocusPolicy(Qt::NoFocus);
    increaseButton = plus;
    auto* field = new VQTextField(this);
    field->setObjectName(QStringLiteral("textField"));
    field->setAlignment(Qt::AlignCenter);
    field->setKeyboardType(platform::ui::TextField::KeyboardType::DecimalPad);
    field->setDelegate(this);
    textField = field;
}

VQStepper::~VQStepper()
{
    if (textField && textField->delegate() == this)
        textField->setDelegate(nullptr);
}

VQStepper* VQStepper::addStepperToView(QWidget* container, const QRect& frame, double currValue, double minValue,
                                       double maxValue)
{
    auto* stepper = VQViewManager::loadViewOfClass<VQStepper>();
    if (!stepper)
        return nullptr;
    stepper->initStepperWithFrame(frame, currValue, minValue, maxValue);
    if (container) {
        stepper->setParent(container);
        platform::ui::pinEdges(stepper, container);
        stepper->show();
    }
    return stepper;
}

void VQStepper::initStepperWithFrame(const QRect& frame, double currValue, double minValue, double maxValue)
{
    setGeometry(frame);
    currValue_ = currValue;
    this->minValue = minValue;
    this->maxValue = maxValue;
    this->maxValue = DefaultMaxValue;
    actualMaxValue = DefaultMaxValue;
    if (textField)
        textField->setText(VQDecimalPlaceControl::newDouble(currValue, 6));
    initBind();
}

void VQStepper::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    connect(decreaseButton, &QPushButton::clicked, this, &VQStepper::decrease);
    connect(increaseButton, &QPushButton::clicked, this, &VQStepper::increase);
    for (auto signal : {&platform::ui::TextField::editingDidBegin, &platform::ui::TextField::editingChanged,
                        &platform::ui::TextField::editingDidEnd}) {
        connect(textField, signal, this, [this] {
            if (textField)
                processTextChanged(textField->text());
        });
    }
    // The value present now is reported at once.
    lastReported_ = currValue_;
    valueRule(currValue_);
}

QString VQStepper::valueText(double value)
{
    return VQDecimalPlaceControl::stringFromDouble(value, 2);
}

void VQStepper::setCurrValue(double value)
{
    currValue_ = value;
    if (!bound_ || (lastReported_ && *lastReported_ == value))
        return;
    lastReported_ = value;
    valueRule(value);
}

void VQStepper::valueRule(double value)
{
    const bool overLimitValue = value != 0 && value > actualMaxValue && !verifyCanModifyQuantityBlock;
    if (modeStatus == 2) {
        changeQuantity(value);
    } else if (modeStatus == 1) {
        const auto option = overLimitValue ? VQAppContext::getUserOption() : nullptr;
        if (option && option->stockBelowZero != 0)
            overLimit();
        else
            changeQuantity(value);
    } else if (overLimitValue) {
        overLimit();
    } else {
        changeQuantity(value);
    }
}

void VQStepper::overLimit()
{
    if (overMaxQuantityBlock)
        overMaxQuantityBlock();
    setCurrValue(actualMaxValue);
}

void VQStepper::changeQuantity(double value)
{
    const QString text = valueText(value);
    if (textField)
        textField->setText(text);
    if (modifyQuantityBlock)
        modifyQuantityBlock(platform::Decimal::fromString(text));
}

void VQStepper::processTextChanged(const QString& text)
{
    if (text.isEmpty()) {
        setCurrValue(0);
        return;
    }
    const double typed = foundation::leadingDouble(text);
    if (!verifyCanModifyQuantityBlock) {
        setCurrValue(typed);
        return;
    }
    const double increase = typed - currValue_;
    if (increase <= 0) {
        setCurrValue(typed);
        return;
    }
    QPointer<VQStepper> self(this);
    verifyCanModifyQuantityBlock(
        [self, typed](bool canModify) {
            if (!self)
                return;
            if (canModify)
                self->setCurrValue(typed);
            else if (self->textField)
                self->textField->setText(valueText(self->currValue_));
        },
        increase);
}

void VQStepper::decrease()
{
    if (currValue_ <= minValue)
        return;
    // One step, but never below the minimum (0.5 with minimum 0 gives 0).
    setCurrValue(std::max(currValue_ - 1, minValue));
    if (isFirstResponderBlock)
        isFirstResponderBlock(false);
}

void VQStepper::increase()
{
    if (isFirstResponderBlock)
        isFirstResponderBlock(false);
    if (modeStatus == 2 || !verifyCanModifyQuantityBlock) {
        setCurrValue(currValue_ + 1);
        return;
    }
    QPointer<VQStepper> self(this);
    verifyCanModifyQuantityBlock(
        [self](bool canModify) {
            if (self && canModify)
                self->setCurrValue(self->currValue_ + 1);
        },
        1);
}

void VQStepper::setQuantity(double quantity)
{
    if (textField)
        textField->setText(valueText(quantity));
    setCurrValue(quantity);
}

void VQStepper::setStepperMinValue(double value)
{
    minValue = value;
}

void VQStepper::setStepperMaxValue(double value)
{
    actualMaxValue = value;
}

void VQStepper::setStepperCurrValue(double value)
{
    setCurrValue(value);
}

void VQStepper::enableControl(bool enable)
{
    for (QWidget* w : {static_cast<QWidget*>(textField.data()), static_cast<QWidget*>(decreaseButton.data()),
                       static_cast<QWidget*>(increaseButton.data())}) {
        if (w)
            w->setEnabled(enable);
    }
}

void VQStepper::resetValue()
{
    if (textField)
        textField->setText(QStringLiteral("0"));
}

void VQStepper::customBecomeFirstResponder()
{
    if (textField)
        textField->becomeFirstResponder();
}

void VQStepper::customResignFirstResponder()
{
    if (textField)
        textField->resignFirstResponder();
}

void VQStepper::textFieldDidBeginEditing(platform::ui::TextField*)
{
    if (textFieldDidBeginEditingBlock)
        textFieldDidBeginEditingBlock(textField);
    if (isFirstResponderBlock)
        isFirstResponderBlock(true);
}

void VQStepper::textFieldDidEndEditing(platform::ui::TextField*)
{
    if (textFieldDidEndEditingBlock)
        textFieldDidEndEditingBlock(textField);
    if (textField)
        processTextChanged(textField->text());
}

void VQStepper::resizeEvent(QResizeEvent*)
{
    const int h = height();
    const int button = std::min(h, width() / 3);
    if (decreaseButton)
        decreaseButton->setGeometry(0, 0, button, h);
    if (increaseButton)
        increaseButton->setGeometry(width() - button, 0, button, h);
    if (textField)
        textField->setGeometry(button, 0, width() - 2 * button, h);
}
