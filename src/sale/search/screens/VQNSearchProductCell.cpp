#include "sale/search/screens/VQNSearchProductCell.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/uikit/StyleClass.h"
#include "sale/VQNProductAssist.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqnsearchproductcell_detail {
const bool registered = InterfaceFiles::registerView<VQNSearchProductCell>(QStringLiteral("VQNSearchProductCell"));
} // namespace vqnsearchproductcell_detail

VQNSearchProductCell::VQNSearchProductCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNSearchProductCellID"), parent)
{
    resize(400, RowHeight);
    for (QPointer<QLabel>* label : {&barcodeLabel, &nameLabel, &priceLabel, &stockLabel, &articleNumberLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray16PXLabel"));
        // Names and codes are shown as written, never read as markup.
        (*label)->setTextFormat(Qt::PlainText);
    }
    nameLabel->setStyleSheet(QStringLiteral("color: #666666;"));
    priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stockLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSelectedBackgroundColor(QColor(QStringLiteral("#0099CC")));
    setSeparatorColor(QColor());
}

void VQNSearchProductCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(QColor::fromRgbF(0, 0, 0, 0.1), platform::ui::EdgeInsets {});
}

void VQNSearchProductCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    product = std::dynamic_pointer_cast<VQProduct>(model);
    if (!product) {
        for (QLabel* label : {barcodeLabel.data(), nameLabel.data(), priceLabel.data(), stockLabel.data(),
                              articleNumberLabel.data()})
            label->clear();
        return;
    }
    barcodeLabel->setText(product->code);
    nameLabel->setText(VQNProductAssist::getFulLProductNameWithProduct(*product));
    priceLabel->setText(VQCurrentLocaleControl::getMoneySign() + foundation::currencyString(product->sellingPrice));
    if (product->isCaseProduct)
        stockLabel->clear();
    else if (VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures))
        stockLabel->setText(foundation::currencyString(product->stock));
    else
        stockLabel->setText(QStringLiteral("***"));
    articleNumberLabel->setText(VQNProductAssist::articleNumberWithProduct(*product));
}

void VQNSearchProductCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    // Columns: barcode over name, article number, price over stock.
    const int w = width();
    const int h = height();
    barcodeLabel->setGeometry(15, 2, w * 45 / 100 - 15, h / 2 - 2);
    nameLabel->setGeometry(15, h / 2, w * 45 / 100 - 15, h / 2 - 2);
    articleNumberLabel->setGeometry(w * 45 / 100, 0, w * 25 / 100, h);
    priceLabel->setGeometry(w * 70 / 100, 2, w * 30 / 100 - 15, h / 2 - 2);
    stockLabel->setGeometry(w * 70 / 100, h / 2, w * 30 / 100 - 15, h / 2 - 2);
}
