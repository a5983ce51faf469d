#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/uikit/TableViewCell.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class VQItem;
class VQStepper;
class VQTextField;

// One line of the retail cart in sale and refund mode: barcode, name with the
// remark text under it, unit price, discount, subtotal and the quantity
// stepper. Every quantity the stepper settles on becomes one request to the
// view model; in sale mode a lower quantity needs the right to remove
// products from the cart first. Main thread only.
class VQNRetailShoppingCartSaleCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    using ModifyStepperQuantityBlock = std::function<void(const std::shared_ptr<VQItem>& item,
                                                          const platform::Decimal& quantity)>;
    using OverMaxQuantityBlock = std::function<void()>;
    using VerifyCanModifyQuantityBlock = std::function<void(double increment, std::function<void(bool)> completion)>;
    using IsFirstResponderBlock = std::function<void(bool isFirstResponder)>;
    using TextFieldBlock = std::function<void(VQTextField* textField)>;

    explicit VQNRetailShoppingCartSaleCell(QWidget* parent = nullptr);
    ~VQNRetailShoppingCartSaleCell() override;

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;

    void configureCellWithModel(const std::shared_ptr<VQItem>& model);
    void setModeStatus(std::int64_t modeStatus);
    void setStepperMaxValue(double value);
    void customBecomeFirstResponder();
    void customResignFirstResponder();
    void localization();

    std::shared_ptr<VQItem> item;
    QPointer<VQStepper> stepper;
    std::int64_t mStatus = 0;
    QPointer<QWidget> lineView;

    ModifyStepperQuantityBlock modifyStepperQuantityBlock;
    OverMaxQuantityBlock overMaxQuantityBlock;
    VerifyCanModifyQuantityBlock verifyCanModifyQuantityBlock;
    IsFirstResponderBlock isFirstResponderBlock;
    TextFieldBlock textFieldDidBeginEditingBlock;
    TextFieldBlock textFieldDidEndEditingBlock;

    QPointer<QWidget> promotionImageView;
    QPointer<QLabel> promotionLabel;
    QPointer<QLabel> barcodeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> nameHasAttributeLabel;
    QPointer<QLabel> attributeLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QLabel> discountLabel;
    QPointer<QLabel> amountLabel;
    QPointer<QWidget> stepperView;

    void layoutSubviews() override;

private:
    void quantityChanged(const platform::Decimal& quantity);
};
