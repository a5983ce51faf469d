#include "sale/dining/screens/VQNShoppingCartSaleCellNewFooterView.h"

#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/dining/screens/DiningCellSupport.h"

#include <QLabel>

namespace diningfooter_detail {

platform::Decimal orZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal(0) : value;
}

} // namespace diningfooter_detail

VQNShoppingCartSaleCellNewFooterView::VQNShoppingCartSaleCellNewFooterView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 38);
    totalAmountLabel = diningcells::label(this, "totalAmountLabel", Qt::AlignRight | Qt::AlignVCenter);
}

VQNShoppingCartSaleCellNewFooterView::~VQNShoppingCartSaleCellNewFooterView() = default;

void VQNShoppingCartSaleCellNewFooterView::refreshUI(const std::shared_ptr<VQObject>& datum)
{
    using diningfooter_detail::orZero;
    const std::uint64_t generation = ++generation_;
    // Copies taken here: the cart may change while the sum is made.
    std::shared_ptr<VQItem> line;
    std::shared_ptr<VQNLockPromotionComboGroup> combo;
    if (const auto item = std::dynamic_pointer_cast<VQItem>(datum))
        line = item->copy();
    else if (const auto group = std::dynamic_pointer_cast<VQNLockPromotionComboGroup>(datum))
        combo = group->copy();
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    const QString caption = VQInternationalControl::localizedText(QStringLiteral("小计"));
    ++pending_;
    QPointer<VQNShoppingCartSaleCellNewFooterView> self(this);
    platform::dispatchGlobal([self, line, combo, sign, caption, generation] {
        platform::Decimal total(0);
        if (line) {
            total = orZero(line->netAmount);
        } else if (combo) {
            platform::Decimal surcharges(0);
            for (const auto& member : combo->items)
                if (member)
                    surcharges = surcharges + orZero(VQNOrderAssist::computeRemarksPrice(*member));
            total = orZero(combo->comboPrice) * platform::Decimal(combo->multiple) + surcharges;
        }
        const QString text = QStringLiteral("%1:%2%3").arg(caption, sign, cartpanel::decimalText(total));
        platform::dispatchMain([self, text, generation] {
            if (!self)
                return;
            --self->pending_;
            if (generation == self->generation_)
                self->totalAmountLabel->setText(text);
        });
    });
}

void VQNShoppingCartSaleCellNewFooterView::resizeEvent(QResizeEvent*)
{
    totalAmountLabel->setGeometry(10, 0, qMax(0, width() - 64), height());
    // A plain line's footer is 1 point high: no subtotal shows.
    totalAmountLabel->setVisible(height() >= 20);
}
