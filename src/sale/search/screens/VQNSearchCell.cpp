#include "sale/search/screens/VQNSearchCell.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/StyleClass.h"
#include "sale/VQNProductAssist.h"
#include "sale/search/screens/SearchPanelColumns.h"
#include "ui/controls/VQButton.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqnsearchcell_detail {
const bool registered = InterfaceFiles::registerView<VQNSearchCell>(QStringLiteral("VQNSearchCell"));
} // namespace vqnsearchcell_detail

VQNSearchCell::VQNSearchCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNSearchCellID"), parent)
{
    resize(800, RowHeight);
    for (QPointer<QLabel>* label : {&barcodeLabel, &nameLabel, &sellPriceLabel, &articleNumberLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray18PXLabel"));
        // Names and codes are shown as written, never read as markup.
        (*label)->setTextFormat(Qt::PlainText);
        labels.append(*label);
    }
    auto* button = new VQButton(this);
    button->setText(VQInternationalControl::localizedText(QStringLiteral("详情")));
    platform::ui::setStyleClass(button, QStringLiteral("VQBlueBorderButton"));
    detailButton = button;
    platform::ui::addTarget(detailButton, platform::ui::ControlEvent::TouchUpInside, [this] { detail(); }, this);
    // The list draws no separators.
    setSeparatorColor(Qt::transparent, platform::ui::EdgeInsets {});
    applyTextColour(false);
    processArticleNumberUI();
}

void VQNSearchCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    product = std::dynamic_pointer_cast<VQProduct>(model);
    if (!product) {
        for (const auto& label : labels)
            label->clear();
        return;
    }
    barcodeLabel->setText(product->code);
    nameLabel->setText(VQNProductAssist::getFulLProductNameWithProduct(*product));
    sellPriceLabel->setText(VQCurrentLocaleControl::getMoneySign() + foundation::currencyString(product->sellingPrice));
    articleNumberLabel->setText(VQNTradeVersionControl::isRetailVersionDisplayType()
                                    ? VQNProductAssist::articleNumberWithProduct(*product)
                                    : QString());
    processArticleNumberUI();
}

void VQNSearchCell::setSelected(bool selected, bool animated)
{
    VQNTableViewCell::setSelected(selected, animated);
    applyTextColour(selected);
}

void VQNSearchCell::detail()
{
    if (product && popupProductDetailViewBlock)
        popupProductDetailViewBlock(product);
}

void VQNSearchCell::processArticleNumberUI()
{
    const bool dining = VQNTradeVersionControl::isDiningVersionDisplayType();
    articleNumberLabel->setHidden(dining);
    articleNumberLayout = dining ? 0 : ArticleNumberWidth;
    layoutColumns();
}

void VQNSearchCell::applyTextColour(bool selected)
{
    const QString style = selected ? QStringLiteral("color: #FFFFFF;") : QStringLiteral("color: #666666;");
    for (const auto& label : labels)
        label->setStyleSheet(style);
}

void VQNSearchCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    layoutColumns();
}

void VQNSearchCell::layoutColumns()
{
    const searchpanel::Columns c = searchpanel::columns(width(), height(), articleNumberLayout);
    barcodeLabel->setGeometry(c.barcode);
    nameLabel->setGeometry(c.name);
    articleNumberLabel->setGeometry(c.articleNumber);
    sellPriceLabel->setGeometry(c.price);
    detailButton->setGeometry(c.detail.adjusted(0, 12, 0, -12));
}
