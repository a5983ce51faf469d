#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/uikit/TextFieldDelegate.h"

#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class VQTextField;

// The minus / number / plus control of list cells. It keeps the value as a
// double, shows it with at most 2 decimals, caps it at a limit (100000 after
// set-up) outside refund mode, can ask its owner before the value grows, and
// reports every settled value, read back from its 2-place text, as a
// decimal. Only changes are reported. Main thread only.
class VQStepper : public QWidget, public platform::ui::TextFieldDelegate {
    Q_OBJECT
public:
    using ModifyQuantityBlock = std::function<void(const platform::Decimal& quantity)>;
    using OverMaxQuantityBlock = std::function<void()>;
    // Answer through the completion (now or later): true lets the value grow.
    using VerifyCanModifyQuantityBlock =
        std::function<void(std::function<void(bool canModify)> completion, double increase)>;
    using FirstResponderBlock = std::function<void(bool isFirstResponder)>;
    using TextFieldBlock = std::function<void(VQTextField* textField)>;

    static constexpr double DefaultMaxValue = 100000;

    explicit VQStepper(QWidget* parent = nullptr);
    ~VQStepper() override;

    // From the interface file: nothing beyond the platform's own step.
    void awakeFromNib() {}

    // A stepper from its interface file, set up with the values, added to the
    // container and pinned to its edges; null when the file gives none.
    static VQStepper* addStepperToView(QWidget* container, const QRect& frame, double currValue, double minValue,
                                       double maxValue);
    // The maximum has no effect: owners set the limit with setStepperMaxValue.
    void initStepperWithFrame(const QRect& frame, double currValue, double minValue, double maxValue);

    // Shows the value and sets it (reported when it differs).
    void setQuantity(double quantity);
    void setStepperMinValue(double value);
    // The limit; the current value is not tested again.
    void setStepperMaxValue(double value);
    void setStepperCurrValue(double value);
    void enableControl(bool enable);
    // Shows "0"; the value stays.
    void resetValue();
    void customBecomeFirstResponder();
    void customResignFirstResponder();

    void decrease();
    void increase();
    void processTextChanged(const QString& text);
    void changeQuantity(double value);

    void textFieldDidBeginEditing(platform::ui::TextField* field) override;
    void textFieldDidEndEditing(platform::ui::TextField* field) override;

    double currValue() const { return currValue_; }
    // Every assignment goes through here; a value unlike the last one
    // reported runs the value rule.
    void setCurrValue(double value);

    double minValue = 0;
    double actualMaxValue = DefaultMaxValue;
    double maxValue = DefaultMaxValue;
    // The owner's working mode: 1 sale, 2 refund; other values alike.
    std::int64_t modeStatus = 0;

    ModifyQuantityBlock modifyQuantityBlock;
    OverMaxQuantityBlock overMaxQuantityBlock;
    VerifyCanModifyQuantityBlock verifyCanModifyQuantityBlock;
    FirstResponderBlock isFirstResponderBlock;
    TextFieldBlock textFieldDidBeginEditingBlock;
    TextFieldBlock textFieldDidEndEditingBlock;

    QPointer<VQTextField> textField;
    QPointer<QPushButton> decreaseButton;
    QPointer<QPushButton> increaseButton;

    // The 2-place text of a value ("2", "2.5", 2.456 -> "2.46").
    static QString valueText(double value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initBind();
    void valueRule(double value);
    void overLimit();

    double currValue_ = 0;
    std::optional<double> lastReported_;
    bool bound_ = false;
};
