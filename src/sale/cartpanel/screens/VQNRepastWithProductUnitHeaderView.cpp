#include "sale/cartpanel/screens/VQNRepastWithProductUnitHeaderView.h"

#include "foundation/text/VQInternationalControl.h"
#include "sale/cartpanel/screens/CartHeaderSupport.h"

#include <QLabel>

VQNRepastWithProductUnitHeaderView::VQNRepastWithProductUnitHeaderView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 40);
    nameLabel = cartheader::titleLabel(this, "nameLabel");
    extended1Label = cartheader::titleLabel(this, "extended1Label");
    extended2Label = cartheader::titleLabel(this, "extended2Label");
}

VQNRepastWithProductUnitHeaderView::~VQNRepastWithProductUnitHeaderView() = default;

void VQNRepastWithProductUnitHeaderView::awakeFromNib()
{
    cartheader::drawBottomLine(this);
    localization();
}

void VQNRepastWithProductUnitHeaderView::localization()
{
    nameLabel->setText(VQInternationalControl::localizedText(QStringLiteral("品名")));
    extended1Label->setText(VQInternationalControl::localizedText(QStringLiteral("原库存")));
    extended2Label->setText(VQInternationalControl::localizedText(QStringLiteral("变更")));
}

void VQNRepastWithProductUnitHeaderView::resizeEvent(QResizeEvent*)
{
    cartheader::layOutColumns(this, {{nameLabel, 0.4}, {extended1Label, 0.3}, {extended2Label, 0.3}});
}
