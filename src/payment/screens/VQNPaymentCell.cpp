#include "payment/screens/VQNPaymentCell.h"

#include "core/screens/ViewHelpers.h"
#include "fees/VQNUniversalPayMethod.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

VQNPaymentCell::VQNPaymentCell(QWidget* parent)
    : VQNCollectionViewCell(parent)
{
    paymentNameLabel = new QLabel(this);
    paymentNameLabel->setObjectName(QStringLiteral("paymentNameLabel"));
    paymentNameLabel->setAlignment(Qt::AlignCenter);
    QFont font = paymentNameLabel->font();
    font.setPointSizeF(16);
    paymentNameLabel->setFont(font);
    setAutoFillBackground(true);
}

VQNPaymentCell::~VQNPaymentCell() = default;

void VQNPaymentCell::awakeFromNib()
{
    VQNCollectionViewCell::awakeFromNib();
    foundation::customAdjustsFontSizeToFitWidth(paymentNameLabel.data());
    normalBackgroundColor = QColor(0xcc, 0xcc, 0xcc);
    selectedBackgroundColor = QColor(0xff, 0x55, 0x55);
    didSelectLabelColor = QColor(Qt::white);
    didDeselectLabelColor = QColor(0x66, 0x66, 0x66);
}

void VQNPaymentCell::refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex)
{
    VQNCollectionViewCell::refreshUI(model, selectedIndex);
    const auto method = std::dynamic_pointer_cast<VQNUniversalPayMethod>(model);
    const bool selected = method && method->isSelected;
    background_ = selected ? selectedBackgroundColor : normalBackgroundColor;
    nameColor_ = selected ? didSelectLabelColor : didDeselectLabelColor;
    paymentNameLabel->setText(method ? method->name : QString());
    applyColors();
}

void VQNPaymentCell::didSelectItem(const platform::ui::IndexPath& indexPath)
{
    VQNCollectionViewCell::didSelectItem(indexPath);
    nameColor_ = didSelectLabelColor;
    applyColors();
}

void VQNPaymentCell::didDeselectItem(const platform::ui::IndexPath& indexPath)
{
    VQNCollectionViewCell::didDeselectItem(indexPath);
    nameColor_ = didDeselectLabelColor;
    applyColors();
}

void VQNPaymentCell::resizeEvent(QResizeEvent* event)
{
    VQNCollectionViewCell::resizeEvent(event);
    paymentNameLabel->setGeometry(4, 0, width() - 8, height());
}

void VQNPaymentCell::applyColors()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background_);
    setPalette(palette);
    QPalette name = paymentNameLabel->palette();
    name.setColor(QPalette::WindowText, nameColor_);
    paymentNameLabel->setPalette(name);
}
