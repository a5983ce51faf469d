#include "sale/cartpanel/screens/VQNRepastWithProductUnitCell.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "sale/VQNProductAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/screens/CartHeaderSupport.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQCount.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

VQNRepastWithProductUnitCell::VQNRepastWithProductUnitCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString(), parent)
{
    resize(400, 50);
    nameLabel = cartheader::titleLabel(this, "nameLabel");
    extended1Label = cartheader::titleLabel(this, "extended1Label");
    extended2Label = cartheader::titleLabel(this, "extended2Label");
    auto* button = new QPushButton(QStringLiteral("×"), this);
    button->setObjectName(QStringLiteral("deleteButton"));
    button->setFocusPolicy(Qt::NoFocus);
    deleteButton = button;
    layoutSubviews();
}

VQNRepastWithProductUnitCell::~VQNRepastWithProductUnitCell() = default;

void VQNRepastWithProductUnitCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    cartheader::drawBottomLine(this);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        if (delShoppingCartForNOSaleMode)
            delShoppingCartForNOSaleMode(obj);
    });
}

void VQNRepastWithProductUnitCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNRepastWithProductUnitCell::refreshUI(const std::shared_ptr<VQObject>& row)
{
    obj = row;
    QString name;
    QString bookStock;
    QString quantity;
    std::int64_t unitUid = 0;
    // The right is read on every refresh: a change from the back office counts at once.
    const auto hidden = [] { return !VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures); };
    if (const auto count = std::dynamic_pointer_cast<VQCount>(row)) {
        if (count->product)
            name = VQNProductAssist::getFulLProductNameWithProduct(*count->product);
        bookStock = hidden() ? QStringLiteral("***") : cartpanel::quantityText(count->cloudStock);
        quantity = cartpanel::decimalText(count->actualStock);
        unitUid = count->productUnitUid;
    } else if (const auto audit = std::dynamic_pointer_cast<VQAuditStockRecord>(row)) {
        if (audit->product)
            name = VQNProductAssist::getFulLProductNameWithProduct(*audit->product);
        bookStock = hidden() ? QStringLiteral("***") : cartpanel::decimalText(audit->stock);
        quantity = cartpanel::decimalText(audit->auditStock);
        unitUid = audit->productUnitUid;
    }
    QString unitText;
    if (unitUid != 0) {
        if (const auto unit = VQProductUnitDao::findByUid(unitUid))
            unitText = unit->name;
    }
    nameLabel->setText(name);
    extended1Label->setText(bookStock);
    extended2Label->setText(quantity + unitText);
}

void VQNRepastWithProductUnitCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const int h = height();
    const int w = width();
    const int button = std::min(h, 44);
    nameLabel->setGeometry(0, 0, int(w * 0.4), h);
    extended1Label->setGeometry(int(w * 0.4), 0, int(w * 0.25), h);
    extended2Label->setGeometry(int(w * 0.65), 0, w - int(w * 0.65) - button, h);
    deleteButton->setGeometry(w - button, (h - button) / 2, button, button);
}
