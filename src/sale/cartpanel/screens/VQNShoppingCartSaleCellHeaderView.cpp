#include "sale/cartpanel/screens/VQNShoppingCartSaleCellHeaderView.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cartpanel/screens/CartHeaderSupport.h"

#include <QLabel>

VQNShoppingCartSaleCellHeaderView::VQNShoppingCartSaleCellHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 40);
    nameLabel = cartheader::titleLabel(this, "nameLabel");
    quantityLabel = cartheader::titleLabel(this, "quantityLabel");
    subtotalLabel = cartheader::titleLabel(this, "subtotalLabel");
}

VQNShoppingCartSaleCellHeaderView::~VQNShoppingCartSaleCellHeaderView() = default;

void VQNShoppingCartSaleCellHeaderView::awakeFromNib()
{
    cartheader::drawBottomLine(this);
    localization();
    initNotification();
}

void VQNShoppingCartSaleCellHeaderView::localization()
{
    nameLabel->setText(VQInternationalControl::localizedText(QStringLiteral("商品名")));
    quantityLabel->setText(VQInternationalControl::localizedText(QStringLiteral("数量")));
    subtotalLabel->setText(VQInternationalControl::localizedText(QStringLiteral("小计")));
}

void VQNShoppingCartSaleCellHeaderView::initNotification()
{
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr, [this](const platform::Notification&) { localization(); },
        this);
}

void VQNShoppingCartSaleCellHeaderView::resizeEvent(QResizeEvent*)
{
    cartheader::layOutColumns(this, {{nameLabel, 0.5}, {quantityLabel, 0.25}, {subtotalLabel, 0.25}});
}
