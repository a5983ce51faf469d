#include "sale/cartpanel/screens/VQNShoppingCartSaleCellNewHeaderView.h"

#include "catalog/VQProduct.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionDataManager.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cartpanel/CartPanelTexts.h"
#include "sale/cartpanel/screens/CartBadgeLabel.h"
#include "sale/order/VQDiscountDetail.h"

#include <QLabel>
#include <QPushButton>

namespace dininglineheader_detail {

constexpr int kRowHeight = 20;
constexpr int kFirstRowTop = 44;

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment);
    return l;
}

// What the background step works from: copies taken on the main thread, so
// that the cart may change the line meanwhile.
struct LineCopy {
    VQItem line;
    std::shared_ptr<VQProduct> product;
    bool isPromotion = false;
};

struct LineTexts {
    bool isPromotion = false;
    bool hasExtendInfo = false;
    bool hasDiscountPrice = false;
    bool hasRemarks = false;
    QString attributes;
    QString remarks;
    QString discount;
    bool decrease = false;
};

LineTexts computeTexts(const LineCopy& copy)
{
    LineTexts t;
    const VQItem& line = copy.line;
    t.isPromotion = copy.isPromotion;
    const QString attributes =
        copy.product ? VQNProductAssist::getProductAttributesWithProduct(*copy.product) : QString();
    t.hasExtendInfo = !attributes.isEmpty();
    platform::Decimal sum = platform::Decimal(0);
    for (const auto& detail : line.discountDetails) {
        if (detail && !detail->discountAmount.isNaN())
            sum = sum + detail->discountAmount;
    }
    t.hasDiscountPrice = !sum.isZero();
    const QString remarks = VQNItemAssist::getRemarkStringFromItem(line);
    t.hasRemarks = !remarks.isEmpty();
    if (t.hasExtendInfo)
        t.attributes = attributes;
    if (t.hasRemarks)
        t.remarks = remarks;
    if (t.hasDiscountPrice) {
        const platform::Decimal quantity = cartpanel::quantityDecimal(line.quantity);
        platform::Decimal total = platform::Decimal(0);
        for (const auto& detail : line.discountDetails) {
            if (detail && !detail->discountAmount.isNaN())
                total = total + detail->discountAmount * quantity;
        }
        const QString caption = VQInternationalControl::localizedText(QStringLiteral("折扣"));
        const QString prefix = caption + (total.isNegative() ? QStringLiteral(":") : QStringLiteral(":-"));
        QString amount = cartpanel::decimalText(total);
        amount.remove(QLatin1Char('-'));
        t.discount = prefix + amount;
    }
    t.decrease = line.quantity > 1;
    return t;
}

} // namespace dininglineheader_detail

VQNShoppingCartSaleCellNewHeaderView::VQNShoppingCartSaleCellNewHeaderView(QWidget* parent)
    : QWidget(parent)
{
    using dininglineheader_detail::label;
    resize(400, 110);
    auto* tapArea = new QPushButton(this);
    tapArea->setObjectName(QStringLiteral("headerViewButton"));
    tapArea->setFlat(true);
    tapArea->setFocusPolicy(Qt::NoFocus);
    headerViewButton = tapArea;
    auto* badge = new QWidget(this);
    badge->setObjectName(QStringLiteral("imageView"));
    imageView = badge;
    auto* badgeText = new CartBadgeLabel(this);
    badgeText->setObjectName(QStringLiteral("promotionLabel"));
    promotionLabel = badgeText;
    nameLabel = label(this, "nameLabel");
    quantityLabel = label(this, "quantityLabel", Qt::AlignCenter);
    priceLabel = label(this, "priceLabel", Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QPushButton(this);
    edit->setObjectName(QStringLiteral("editButton"));
    edit->setFocusPolicy(Qt::NoFocus);
    editButton = edit;
    extendInfoView = new QWidget(this);
    extendInfoLabel = label(extendInfoView, "extendInfoLabel");
    discountPriceView = new QWidget(this);
    discountPriceLabel = label(discountPriceView, "discountPriceLabel");
    remarksView = new QWidget(this);
    remarksLabel = label(remarksView, "remarksLabel");
    // As laid out: attributes first, discount second, remarks third.
    extendInfoView->move(10, rowTop(1));
    discountPriceView->move(10, rowTop(2));
    remarksView->move(10, rowTop(3));
}

VQNShoppingCartSaleCellNewHeaderView::~VQNShoppingCartSaleCellNewHeaderView() = default;

int VQNShoppingCartSaleCellNewHeaderView::rowTop(int position)
{
    return dininglineheader_detail::kFirstRowTop + (position - 1) * dininglineheader_detail::kRowHeight;
}

void VQNShoppingCartSaleCellNewHeaderView::awakeFromNib()
{
    initUI();
    connect(editButton, &QPushButton::clicked, this, [this] { editTapped(); });
    connect(headerViewButton, &QPushButton::clicked, this, [this] { headerTapped(); });
}

void VQNShoppingCartSaleCellNewHeaderView::initUI()
{
    // The badge turns along its corner and shrinks its font to fit.
    if (auto* badge = dynamic_cast<CartBadgeLabel*>(promotionLabel.data()))
        badge->setRotation(-45);
}

void VQNShoppingCartSaleCellNewHeaderView::refreshUIWithData(const std::shared_ptr<VQObject>& value)
{
    data = value;
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    if (auto line = std::dynamic_pointer_cast<VQItem>(value)) {
        dataType = 0;
        refreshUIWithItem(line, sign);
    } else if (auto combo = std::dynamic_pointer_cast<VQNLockPromotionComboGroup>(value)) {
        dataType = 1;
        refreshUIWithLockPromotionCombo(combo, sign);
    }
}

void VQNShoppingCartSaleCellNewHeaderView::refreshUIWithItem(const std::shared_ptr<VQItem>& item,
                                                             const QString& moneySign)
{
    using namespace dininglineheader_detail;
    if (!item)
        return;
    const std::shared_ptr<VQProduct> product = item->product();
    QString name = product ? VQNProductAssist::getProductNameWithProduct(*product) : QString();
    if (product && !product->attribute6.isEmpty())
        name = QStringLiteral("%1(%2)").arg(name, product->attribute6);
    nameLabel->setText(name);
    quantityLabel->setText(cartpanel::quantityText(item->quantity));
    priceLabel->setText(moneySign + QLatin1Char(' ') + cartpanel::decimalText(item->productSellingPrice));

    auto copy = std::make_shared<LineCopy>();
    copy->line = *item;
    copy->product = product ? std::make_shared<VQProduct>(*product) : nullptr;
    copy->isPromotion = item->isPromotion();
    const std::uint64_t generation = ++generation_;
    ++pending_;
    QPointer<VQNShoppingCartSaleCellNewHeaderView> self(this);
    const std::weak_ptr<VQItem> shown = item;
    platform::dispatchGlobal([self, copy, generation, shown] {
        auto texts = std::make_shared<LineTexts>(computeTexts(*copy));
        platform::dispatchMain([self, texts, generation, shown] {
            if (!self)
                return;
            --self->pending_;
            const std::shared_ptr<VQItem> line = shown.lock();
            // Only the latest refresh, and only while the header still shows the line.
            if (!line || generation != self->generation_ || self->data != line)
                return;
            self->promotionLabel->setText(VQInternationalControl::localizedText(QStringLiteral("折")));
            self->promotionLabel->setVisible(texts->isPromotion);
            self->imageView->setVisible(texts->isPromotion);
            self->setExtendViewFrameWithItem(line, texts->hasExtendInfo, texts->hasDiscountPrice);
            self->discountPriceView->setVisible(texts->hasDiscountPrice);
            self->remarksView->setVisible(texts->hasRemarks);
            self->extendInfoView->setVisible(texts->hasExtendInfo);
            self->extendInfoLabel->setText(texts->attributes);
            self->remarksLabel->setText(texts->remarks);
            self->discountPriceLabel->setText(texts->discount);
            self->setEditButton(texts->decrease);
        });
    });
}

void VQNShoppingCartSaleCellNewHeaderView::setExtendViewFrameWithItem(const std::shared_ptr<VQItem>&,
                                                                      bool hasExtendInfo, bool hasDiscountPrice)
{
    // The rows shown stack from the top without gaps: attributes, discount, remarks.
    int next = 1;
    if (hasExtendInfo)
        extendInfoView->move(extendInfoView->x(), rowTop(next++));
    if (hasDiscountPrice)
        discountPriceView->move(discountPriceView->x(), rowTop(next++));
    remarksView->move(remarksView->x(), rowTop(next));
}

void VQNShoppingCartSaleCellNewHeaderView::refreshUIWithLockPromotionCombo(
    const std::shared_ptr<VQNLockPromotionComboGroup>& combo, const QString& moneySign)
{
    if (!combo)
        return;
    // A line refresh still under way must not overwrite the combo.
    ++generation_;
    imageView->setVisible(true);
    promotionLabel->setVisible(true);
    promotionLabel->setText(VQInternationalControl::localizedText(QStringLiteral("套")));
    extendInfoView->setVisible(false);
    discountPriceView->setVisible(false);
    remarksView->setVisible(false);
    const auto group = VQPromotionDataManager::promotionComboGroupByUid(combo->comboGroupUid);
    nameLabel->setText(group ? group->comboName : QString());
    quantityLabel->setText(QString::number(combo->multiple));
    priceLabel->setText(moneySign + (combo->comboPrice.isNaN() ? QStringLiteral("0") : combo->comboPrice.stringValue()));
    setEditButton(combo->multiple > 1);
}

void VQNShoppingCartSaleCellNewHeaderView::setEditButton(bool decrease)
{
    editImageName_ = decrease ? QStringLiteral("decrease_for_shopping_cart") : QStringLiteral("delete_for_shopping_cart");
    editButton->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(editImageName_)));
    editButton->setToolTip(editImageName_);
    shoppingCartEditType = decrease ? 1 : 0;
}

void VQNShoppingCartSaleCellNewHeaderView::editTapped()
{
    // The caller checks the right to remove products: the header only
    // forwards the entry with its edit type.
    if (!delegate)
        return;
    if (dataType != 0)
        delegate->editItemForShoppingCartSaleCellNewHeaderViewForCombo(
            std::dynamic_pointer_cast<VQNLockPromotionComboGroup>(data), shoppingCartEditType);
    else
        delegate->editItemForShoppingCartSaleCellNewHeaderViewForItem(std::dynamic_pointer_cast<VQItem>(data),
                                                                     shoppingCartEditType);
}

void VQNShoppingCartSaleCellNewHeaderView::headerTapped()
{
    if (dataType != 0) {
        if (didSelectedShoppingCartHeaderViewBlock)
            didSelectedShoppingCartHeaderViewBlock(std::dynamic_pointer_cast<VQNLockPromotionComboGroup>(data));
    } else if (didSelectRowForSaleBlock) {
        didSelectRowForSaleBlock(std::dynamic_pointer_cast<VQItem>(data));
    }
}

void VQNShoppingCartSaleCellNewHeaderView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    headerViewButton->setGeometry(0, 0, w, height());
    headerViewButton->lower();
    imageView->setGeometry(0, 0, 28, 28);
    promotionLabel->setGeometry(0, 0, 22, 22);
    nameLabel->setGeometry(10, 4, w / 2, 36);
    quantityLabel->setGeometry(w / 2 + 10, 4, w / 6, 36);
    priceLabel->setGeometry(w / 2 + w / 6 + 10, 4, w / 6, 36);
    editButton->setGeometry(w - 44, 4, 36, 36);
    for (QWidget* row : {extendInfoView.data(), discountPriceView.data(), remarksView.data()}) {
        row->resize(w - 20, dininglineheader_detail::kRowHeight);
        if (auto* l = row->findChild<QLabel*>())
            l->setGeometry(0, 0, w - 20, dininglineheader_detail::kRowHeight);
    }
}
