#include "sale/combo/screens/VQPromotionComboModifyProductQuantityView.h"

#include "core/screens/InterfaceFiles.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombos.h"
#include "sale/combo/screens/ComboTexts.h"
#include "sale/combo/screens/VQPromotionComboProductView.h"

#include <QLabel>
#include <QPushButton>

namespace combomodifyquantity_detail {

const bool registered = InterfaceFiles::registerView<VQPromotionComboModifyProductQuantityView>(
    QStringLiteral("VQPromotionComboModifyProductQuantityView"));

} // namespace combomodifyquantity_detail

VQPromotionComboModifyProductQuantityView::VQPromotionComboModifyProductQuantityView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQPromotionComboModifyProductQuantityView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQPromotionComboModifyProductQuantityView { background-color: white; "
                                 "border: 1px solid #FF5454; border-radius: 4px; }"));
    resize(110, 30);
    decreaseButton = new QPushButton(QStringLiteral("−"), this);
    decreaseButton->setObjectName(QStringLiteral("decreaseButton"));
    decreaseButton->setGeometry(0, 0, 36, 30);
    quantityLabel = new QLabel(QStringLiteral("0"), this);
    quantityLabel->setObjectName(QStringLiteral("quantityLabel"));
    quantityLabel->setAlignment(Qt::AlignCenter);
    quantityLabel->setGeometry(36, 0, 38, 30);
    increaseButton = new QPushButton(QStringLiteral("+"), this);
    increaseButton->setObjectName(QStringLiteral("increaseButton"));
    increaseButton->setGeometry(74, 0, 36, 30);
    connect(decreaseButton, &QPushButton::clicked, this, [this] { decrease(); });
    connect(increaseButton, &QPushButton::clicked, this, [this] { increase(); });
}

VQPromotionComboModifyProductQuantityView::~VQPromotionComboModifyProductQuantityView() = default;

void VQPromotionComboModifyProductQuantityView::setQuanaityText(const QString& text)
{
    quantityLabel->setText(text);
}

void VQPromotionComboModifyProductQuantityView::decrease()
{
    VQPromotionComboProductView* tile = promotionComboProductView;
    if (!tile || tile->selectedQuantity.get() == 0)
        return;
    tile->selectedQuantity.set(tile->selectedQuantity.get() - 1);
    setQuanaityText(QString::number(tile->selectedQuantity.get()));
    if (tile->selectedQuantity.get() == 0)
        hide();
    if (delegate)
        delegate->decreaseForPromotionComboModifyProductQuantityView(tile);
}

void VQPromotionComboModifyProductQuantityView::increase()
{
    VQPromotionComboProductView* tile = promotionComboProductView;
    if (!tile || !tile->promotionComboPackage)
        return;
    const auto& package = *tile->promotionComboPackage;
    bool raised = false;
    // The default group (uid 0) is a fixed group: each tile up to its own row's pieces.
    if (package.optionQuantity != 0 && package.packageUid != 0) {
        std::uint64_t total = 0;
        for (const auto& other : std::as_const(promotionComboProductViewList)) {
            if (other && other->promotionComboPackage && other->promotionComboPackage->packageUid == package.packageUid)
                total += other->selectedQuantity.get();
        }
        if (total < static_cast<std::uint64_t>(package.optionQuantity)) {
            tile->selectedQuantity.set(tile->selectedQuantity.get() + 1);
            raised = true;
        }
    } else if (tile->promotionCombo
               && static_cast<double>(tile->selectedQuantity.get()) < tile->promotionCombo->productQuantity) {
        tile->selectedQuantity.set(tile->selectedQuantity.get() + 1);
        raised = true;
    }
    if (raised)
        setQuanaityText(QString::number(tile->selectedQuantity.get()));
    else
        combotexts::alert(combotexts::localized("数量修改有误，请移除该分组其他商品数量"));
    if (delegate)
        delegate->increaseForPromotionComboModifyProductQuantityView(tile);
}
