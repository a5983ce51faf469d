#include "sale/dining/screens/VQNShoppingCartSaleNewCell.h"

#include "platform/dispatch/DispatchQueue.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/dining/screens/DiningCellSupport.h"

#include <QLabel>

#include <algorithm>

namespace diningmembercell_detail {

struct Texts {
    QString name;
    QString quantity;
    QString remarks;
};

} // namespace diningmembercell_detail

VQNShoppingCartSaleNewCell::VQNShoppingCartSaleNewCell(QWidget* parent)
    : platform::ui::TableViewCell(Style::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    using diningcells::label;
    resize(400, 38);
    productNameLabel = label(this, "productNameLabel", Qt::AlignLeft | Qt::AlignVCenter);
    quantityLabel = label(this, "quantityLabel", Qt::AlignCenter);
    remarksView = new QWidget(this);
    remarksView->setObjectName(QStringLiteral("remarksView"));
    remarksLabel = label(remarksView, "remarksLabel", Qt::AlignLeft | Qt::AlignVCenter);
    remarksLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("lineView"));
    line->setStyleSheet(QStringLiteral("background-color: #EEEEEE;"));
    lineView = line;
    layoutSubviews();
}

VQNShoppingCartSaleNewCell::~VQNShoppingCartSaleNewCell() = default;

void VQNShoppingCartSaleNewCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNShoppingCartSaleNewCell::refreshUIWithItem(const std::shared_ptr<VQItem>& item)
{
    using diningmembercell_detail::Texts;
    shown_ = item;
    const std::uint64_t generation = ++generation_;
    if (!item)
        return;
    const auto copy = std::make_shared<diningcells::LineCopy>(diningcells::copyLine(item));
    ++pending_;
    QPointer<VQNShoppingCartSaleNewCell> self(this);
    platform::dispatchGlobal([self, copy, generation] {
        auto texts = std::make_shared<Texts>();
        texts->name = diningcells::lineName(copy->product.get());
        texts->quantity = cartpanel::quantityText(copy->line->quantity);
        texts->remarks = VQNItemAssist::getRemarkStringFromItem(*copy->line);
        platform::dispatchMain([self, texts, generation] {
            if (!self)
                return;
            --self->pending_;
            // Only the latest refresh: a reused row keeps its newer line's texts.
            if (generation != self->generation_ || self->shown_.expired())
                return;
            self->productNameLabel->setText(texts->name);
            self->quantityLabel->setText(texts->quantity);
            const bool hasRemarks = !texts->remarks.isEmpty();
            self->remarksLabel->setText(hasRemarks ? texts->remarks : QString());
            self->remarksView->setVisible(hasRemarks);
            self->remarksLabel->setVisible(hasRemarks);
        });
    });
}

void VQNShoppingCartSaleNewCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    const int w = width();
    productNameLabel->setGeometry(34, 4, std::max(0, w * 55 / 100 - 34), 30);
    quantityLabel->setGeometry(w * 55 / 100, 4, w * 15 / 100, 30);
    remarksView->setGeometry(34, 36, std::max(0, w - 44), 24);
    remarksLabel->setGeometry(0, 0, remarksView->width(), 24);
    lineView->setGeometry(34, height() - 1, std::max(0, w - 34), 1);
}
