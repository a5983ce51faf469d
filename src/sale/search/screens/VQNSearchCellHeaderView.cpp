#include "sale/search/screens/VQNSearchCellHeaderView.h"

#include "account/VQNTradeVersionControl.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/StyleClass.h"
#include "sale/search/screens/SearchPanelColumns.h"
#include "sale/search/screens/VQNSearchCell.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

namespace vqnsearchcellheaderview_detail {
const bool registered =
    InterfaceFiles::registerView<VQNSearchCellHeaderView>(QStringLiteral("VQNSearchCellHeaderView"));
} // namespace vqnsearchcellheaderview_detail

VQNSearchCellHeaderView::VQNSearchCellHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(800, Height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#F5F5F5")));
    setPalette(p);
    for (QPointer<QLabel>* label : {&barcodeLabel, &nameLabel, &sellPriceLabel, &articleNumberLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray18PXLabel"));
    }
    processArticleNumberUI();
}

void VQNSearchCellHeaderView::awakeFromNib()
{
    localization();
    processArticleNumberUI();
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [this](const platform::Notification&) { localization(); }, this);
}

void VQNSearchCellHeaderView::localization()
{
    barcodeLabel->setText(VQInternationalControl::localizedText(QStringLiteral("条码")));
    nameLabel->setText(VQInternationalControl::localizedText(QStringLiteral("商品名")));
    sellPriceLabel->setText(VQInternationalControl::localizedText(QStringLiteral("单价")));
    articleNumberLabel->setText(VQInternationalControl::localizedText(QStringLiteral("货号")));
}

void VQNSearchCellHeaderView::processArticleNumberUI()
{
    const bool dining = VQNTradeVersionControl::isDiningVersionDisplayType();
    articleNumberLabel->setHidden(dining);
    articleNumberLayout = dining ? 0 : VQNSearchCell::ArticleNumberWidth;
    layoutColumns();
}

void VQNSearchCellHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutColumns();
}

void VQNSearchCellHeaderView::layoutColumns()
{
    const searchpanel::Columns c = searchpanel::columns(width(), height(), articleNumberLayout);
    barcodeLabel->setGeometry(c.barcode);
    nameLabel->setGeometry(c.name);
    articleNumberLabel->setGeometry(c.articleNumber);
    sellPriceLabel->setGeometry(c.price);
}
