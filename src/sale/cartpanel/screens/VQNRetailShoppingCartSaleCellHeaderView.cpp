#include "sale/cartpanel/screens/VQNRetailShoppingCartSaleCellHeaderView.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cartpanel/screens/CartHeaderSupport.h"
#include "sale/cartpanel/screens/RetailCartColumns.h"

#include <QLabel>

VQNRetailShoppingCartSaleCellHeaderView::VQNRetailShoppingCartSaleCellHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(760, 40);
    barcodeLabel = cartheader::titleLabel(this, "barcodeLabel");
    nameLabel = cartheader::titleLabel(this, "nameLabel");
    sellPriceLabel = cartheader::titleLabel(this, "sellPriceLabel");
    discountLabel = cartheader::titleLabel(this, "discountLabel");
    amountLabel = cartheader::titleLabel(this, "amountLabel");
    quantityLabel = cartheader::titleLabel(this, "quantityLabel");
}

VQNRetailShoppingCartSaleCellHeaderView::~VQNRetailShoppingCartSaleCellHeaderView() = default;

void VQNRetailShoppingCartSaleCellHeaderView::awakeFromNib()
{
    lineView = cartheader::drawBottomLine(this);
    localization();
    initNotification();
}

void VQNRetailShoppingCartSaleCellHeaderView::localization()
{
    barcodeLabel->setText(VQInternationalControl::localizedText(QStringLiteral("条码")));
    nameLabel->setText(VQInternationalControl::localizedText(QStringLiteral("商品名")));
    sellPriceLabel->setText(VQInternationalControl::localizedText(QStringLiteral("单价")));
    discountLabel->setText(VQInternationalControl::localizedText(QStringLiteral("折扣")));
    amountLabel->setText(VQInternationalControl::localizedText(QStringLiteral("小计")));
    quantityLabel->setText(VQInternationalControl::localizedText(QStringLiteral("数量")));
}

void VQNRetailShoppingCartSaleCellHeaderView::initNotification()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [this](const platform::Notification&) { localization(); },
        this);
}

void VQNRetailShoppingCartSaleCellHeaderView::resizeEvent(QResizeEvent*)
{
    const retailcartcolumns::Columns c = retailcartcolumns::columnsForWidth(width());
    const int h = height();
    barcodeLabel->setGeometry(c.barcode.left(), 0, c.barcode.width(), h);
    nameLabel->setGeometry(c.name.left(), 0, c.name.width(), h);
    sellPriceLabel->setGeometry(c.sellPrice.left(), 0, c.sellPrice.width(), h);
    discountLabel->setGeometry(c.discount.left(), 0, c.discount.width(), h);
    amountLabel->setGeometry(c.amount.left(), 0, c.amount.width(), h);
    quantityLabel->setGeometry(c.quantity.left(), 0, c.quantity.width(), h);
}
