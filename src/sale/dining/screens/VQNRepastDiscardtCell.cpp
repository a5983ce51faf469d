#include "sale/dining/screens/VQNRepastDiscardtCell.h"

#include "catalog/VQProduct.h"
#include "sale/VQNProductAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/dining/screens/DiningCellSupport.h"
#include "stock/VQBookingItem.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

VQNRepastDiscardtCell::VQNRepastDiscardtCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    resize(400, 50);
    nameLabel = diningcells::label(this, "nameLabel", Qt::AlignLeft | Qt::AlignVCenter);
    quantityLabel = diningcells::label(this, "quantityLabel", Qt::AlignCenter);
    deleteButton = diningcells::button(this, "deleteButton");
    deleteButton->setText(QStringLiteral("×"));
    layoutSubviews();
}

VQNRepastDiscardtCell::~VQNRepastDiscardtCell() = default;

void VQNRepastDiscardtCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    QSet<QWidget*> lines;
    diningcells::drawBorderLine(this, lines);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        if (delShoppingCartForNOSaleMode)
            delShoppingCartForNOSaleMode(obj);
    });
}

void VQNRepastDiscardtCell::refreshUI(const std::shared_ptr<VQObject>& row)
{
    obj = row;
    QString name;
    QString quantity;
    const auto productName = [](const std::shared_ptr<VQProduct>& product) {
        return product ? VQNProductAssist::getFulLProductNameWithProduct(*product) : QString();
    };
    if (const auto flowIn = std::dynamic_pointer_cast<VQFlowIn>(row)) {
        name = productName(flowIn->product);
        quantity = cartpanel::decimalText(flowIn->updateStock);
    } else if (const auto booking = std::dynamic_pointer_cast<VQBookingItem>(row)) {
        name = productName(booking->product);
        quantity = cartpanel::decimalText(booking->quantity);
    } else if (const auto discard = std::dynamic_pointer_cast<VQDiscardInventory>(row)) {
        name = discard->productName;
        quantity = cartpanel::decimalText(discard->quantity);
    }
    nameLabel->setText(name);
    quantityLabel->setText(quantity);
}

void VQNRepastDiscardtCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const int w = width();
    const int h = height();
    const int button = std::min(h, 44);
    nameLabel->setGeometry(14, 0, std::max(0, w * 60 / 100 - 14), h);
    quantityLabel->setGeometry(w * 60 / 100, 0, std::max(0, w * 40 / 100 - button), h);
    deleteButton->setGeometry(w - button, (h - button) / 2, button, button);
}
