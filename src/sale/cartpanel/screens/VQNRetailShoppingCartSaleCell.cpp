#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCell.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQAttributeGenerator.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/screens/CartBadgeLabel.h"
#include "sale/cartpanel/screens/RetailCartColumns.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQStepper.h"

#include <QLabel>
#include <QPalette>

namespace retailsalecell_detail {

QLabel* makeLabel(QWidget* parent, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(parent);
    label->setAlignment(alignment);
    return label;
}

} // namespace retailsalecell_detail

VQNRetailShoppingCartSaleCell::VQNRetailShoppingCartSaleCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QStringLiteral("VQNRetailShoppingCartSaleCellID"), parent)
{
    using retailsalecell_detail::makeLabel;
    resize(760, 60);
    auto* badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("promotionImageView"));
    badge->setGeometry(0, 0, 28, 28);
    promotionImageView = badge;
    auto* badgeText = new CartBadgeLabel(badge);
    badgeText->setGeometry(0, 0, 20, 20);
    promotionLabel = badgeText;
    barcodeLabel = makeLabel(this);
    nameLabel = makeLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    nameHasAttributeLabel = makeLabel(this, Qt::AlignLeft | Qt::AlignBottom);
    attributeLabel = makeLabel(this, Qt::AlignLeft | Qt::AlignTop);
    sellPriceLabel = makeLabel(this);
    discountLabel = makeLabel(this);
    amountLabel = makeLabel(this);
    stepperView = new QWidget(this);
    for (QLabel* label : {nameLabel.data(), nameHasAttributeLabel.data(), attributeLabel.data()})
        label->setTextFormat(Qt::AutoText);
    layoutSubviews();
}

VQNRetailShoppingCartSaleCell::~VQNRetailShoppingCartSaleCell() = default;

void VQNRetailShoppingCartSaleCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    if (auto* badge = dynamic_cast<CartBadgeLabel*>(promotionLabel.data()))
        badge->setRotation(-45);
    localization();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [this](const platform::Notification&) { localization(); },
        this);
    const QSet<QWidget*> lines = VQDrawLine::drawLineToView(
        this, VQDrawLineDirectionBottom, foundation::colorWithHexString(QStringLiteral("#CCCCCC"), 1), 1);
    if (!lines.isEmpty())
        lineView = *lines.begin();

    stepper = VQStepper::addStepperToView(stepperView, stepperView->rect(), 0, 0, 0);
    if (!stepper)
        return;
    // Each relay reads the block the cell holds when the event comes, so a
    // block set after configuration is the one reached.
    stepper->textFieldDidBeginEditingBlock = [this](VQTextField* field) {
        if (textFieldDidBeginEditingBlock)
            textFieldDidBeginEditingBlock(field);
    };
    stepper->textFieldDidEndEditingBlock = [this](VQTextField* field) {
        if (textFieldDidEndEditingBlock)
            textFieldDidEndEditingBlock(field);
    };
    stepper->overMaxQuantityBlock = [this] {
        if (overMaxQuantityBlock)
            overMaxQuantityBlock();
    };
    stepper->verifyCanModifyQuantityBlock = [this](std::function<void(bool)> completion, double increase) {
        if (verifyCanModifyQuantityBlock)
            verifyCanModifyQuantityBlock(increase, std::move(completion));
        else
            completion(true);
    };
    stepper->isFirstResponderBlock = [this](bool focused) {
        if (isFirstResponderBlock)
            isFirstResponderBlock(focused);
    };
}

void VQNRetailShoppingCartSaleCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNRetailShoppingCartSaleCell::localization()
{
    if (promotionLabel)
        promotionLabel->setText(VQInternationalControl::localizedText(QStringLiteral("折")));
}

void VQNRetailShoppingCartSaleCell::setModeStatus(std::int64_t modeStatus)
{
    if (stepper)
        stepper->modeStatus = modeStatus;
    mStatus = modeStatus;
}

void VQNRetailShoppingCartSaleCell::setStepperMaxValue(double value)
{
    if (stepper)
        stepper->setStepperMaxValue(value);
}

void VQNRetailShoppingCartSaleCell::customBecomeFirstResponder()
{
    setFocus();
    if (stepper)
        stepper->customBecomeFirstResponder();
}

void VQNRetailShoppingCartSaleCell::customResignFirstResponder()
{
    clearFocus();
    if (stepper)
        stepper->customResignFirstResponder();
}

void VQNRetailShoppingCartSaleCell::configureCellWithModel(const std::shared_ptr<VQItem>& model)
{
    item = model;
    if (!model)
        return;
    VQItem& line = *model;
    const std::shared_ptr<VQProduct> product = line.product();
    const QString sign = VQCurrentLocaleControl::getMoneySign();

    promotionImageView->setVisible(line.isPromotion());

    const QString name = product ? VQNProductAssist::getFulLProductNameWithProduct(*product) : QString();
    const QString html = VQAttributeGenerator::generateAttributeWithNames(
                             {name}, {foundation::colorWithHexString(QStringLiteral("#666666"), 1)})
                             .toHtml();
    nameLabel->setText(html);
    nameHasAttributeLabel->setText(html);
    barcodeLabel->setText(product ? product->code : QString());

    nameLabel->setVisible(false);
    nameHasAttributeLabel->setVisible(false);
    attributeLabel->setVisible(false);
    if (!line.remark.isEmpty() || !line.existingRemark.isEmpty()) {
        nameHasAttributeLabel->setVisible(true);
        attributeLabel->setVisible(true);
        attributeLabel->setText(VQNItemAssist::getRemarkStringFromItem(line));
    } else {
        nameLabel->setVisible(true);
    }

    sellPriceLabel->setText(sign + cartpanel::decimalText(line.productSellingPrice));
    discountLabel->setText(cartpanel::decimalText(line.discount) + QLatin1Char('%'));
    amountLabel->setText(sign + cartpanel::decimalText(line.netAmount));

    const bool timed = product && VQProductServiceControl::hasProductIsTiming(*product);
    if (stepper && stepper->textField) {
        // A timed service changes only through + and -; typing is refused.
        stepper->textField->setAttribute(Qt::WA_TransparentForMouseEvents, timed);
        stepper->textField->setReadOnly(timed);
    }
    if (timed)
        sellPriceLabel->setText(VQProductServiceControl::loadProductTimingUnitPrice(*product));

    if (stepper) {
        stepper->setStepperMaxValue(product && !product->stock.isNaN() ? product->stock.doubleValue() : 0);
        stepper->setStepperCurrValue(line.quantity);
        if (stepper->textField)
            stepper->textField->setText(cartpanel::quantityText(line.quantity));
        stepper->modifyQuantityBlock = [this](const platform::Decimal& quantity) { quantityChanged(quantity); };
    }

    if (mStatus != 2) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    if (stepper)
        stepper->enableControl(true);
}

void VQNRetailShoppingCartSaleCell::quantityChanged(const platform::Decimal& quantity)
{
    const std::shared_ptr<VQItem> line = item;
    if (!line)
        return;
    const double next = quantity.isNaN() ? 0 : quantity.doubleValue();
    const double old = line->quantity;
    if (next == old)
        return;
    // Raising never asks; lowering asks the right in sale mode only (a refund
    // is already a taking-back).
    if (next > old || mStatus != 1) {
        if (modifyStepperQuantityBlock)
            modifyStepperQuantityBlock(line, quantity);
        return;
    }
    QPointer<VQNRetailShoppingCartSaleCell> self(this);
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kReduceCartLines, false, true,
        [self, line, quantity](std::shared_ptr<const VQCashier>) {
            if (self && self->modifyStepperQuantityBlock)
                self->modifyStepperQuantityBlock(line, quantity);
        },
        [self, line] {
            if (self && self->stepper)
                self->stepper->setQuantity(line->quantity);
        });
}

void VQNRetailShoppingCartSaleCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const retailcartcolumns::Columns c = retailcartcolumns::columnsForWidth(width());
    const int h = height();
    barcodeLabel->setGeometry(c.barcode.left(), 0, c.barcode.width(), h);
    nameLabel->setGeometry(c.name.left(), 0, c.name.width(), h);
    nameHasAttributeLabel->setGeometry(c.name.left(), 0, c.name.width(), h / 2);
    attributeLabel->setGeometry(c.name.left(), h / 2, c.name.width(), h - h / 2);
    sellPriceLabel->setGeometry(c.sellPrice.left(), 0, c.sellPrice.width(), h);
    discountLabel->setGeometry(c.discount.left(), 0, c.discount.width(), h);
    amountLabel->setGeometry(c.amount.left(), 0, c.amount.width(), h);
    stepperView->setGeometry(c.quantity.left() + 4, (h - 36) / 2, c.quantity.width() - 8, 36);
}
