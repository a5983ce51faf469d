#include "sale/combo/screens/VQPromotionComboProductView.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/ImageView.h"
#include "promotion/VQPromotionComboPackage.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCombosDao.h"
#include "sale/VQNProductAssist.h"
#include "sale/combo/ComboNotices.h"
#include "sale/combo/screens/ComboTexts.h"
#include "ui/controls/VQCircleLabel.h"

#include <QJsonArray>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

#include <cmath>

namespace comboproductview_detail {

const bool registered =
    InterfaceFiles::registerView<VQPromotionComboProductView>(QStringLiteral("VQPromotionComboProductView"));

const QString kChecked = QStringLiteral("bg_checked_for_promotion_combo");
const QString kUnchecked = QStringLiteral("bg_unchecked_for_promotion_combo");

// A drawn stand-in for the check-mark pictures.
QPixmap checkImage(bool checked)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 84, 84), 2));
    painter.setBrush(checked ? QColor(255, 84, 84) : QColor(Qt::transparent));
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    if (checked) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(11, 16), QPointF(17, 8)}));
    }
    return pixmap;
}

} // namespace comboproductview_detail


VQPromotionComboProductView::VQPromotionComboProductView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQPromotionComboProductView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQPromotionComboProductView { background-color: #F5F5F5; }"));
    resize(210, 60);
    checkedStatusImageView = new platform::ui::ImageView(this);
    checkedStatusImageView->setGeometry(178, 4, 24, 24);
    productNameLabel = new QLabel(this);
    productNameLabel->setObjectName(QStringLiteral("productNameLabel"));
    productNameLabel->setWordWrap(true);
    sellPriceLabel = new QLabel(this);
    sellPriceLabel->setObjectName(QStringLiteral("sellPriceLabel"));
    sellPriceLabel->setStyleSheet(QStringLiteral("color: #FF5454;"));
    detailButton = new QPushButton(QStringLiteral("›"), this);
    detailButton->setObjectName(QStringLiteral("detailButton"));
    detailButton->setFlat(true);
    connect(detailButton, &QPushButton::clicked, this, [this] { productDetail(); });
}

VQPromotionComboProductView::~VQPromotionComboProductView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void VQPromotionComboProductView::awakeFromNib() {}

void VQPromotionComboProductView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    productNameLabel->setGeometry(8, 2, w - 48, 34);
    sellPriceLabel->setGeometry(8, 36, w - 48, 22);
    detailButton->setGeometry(w - 36, 32, 32, 26);
}

bool VQPromotionComboProductView::isSingleChoice() const
{
    return promotionComboPackage && promotionComboPackage->optionQuantity == 1 && promotionComboPackage->packageUid != 0;
}

void VQPromotionComboProductView::initViewWithPromotionComboPackage(std::shared_ptr<VQPromotionComboPackage> package,
                                                                    std::shared_ptr<VQPromotionCombos> combo,
                                                                    std::shared_ptr<VQProduct> product)
{
    // The badge takes the check mark's place.
    quantityView = new VQCircleLabel(checkedStatusImageView->geometry(), this);
    quantityView->createQuantityLabel();
    quantityView->hide();

    promotionComboPackage = std::move(package);
    promotionCombo = std::move(combo);
    this->product = std::move(product);
    selectedQuantity.set(0); // nobody observes yet

    QString addition;
    if (promotionComboPackage && !promotionComboPackage->promotionComboList.isEmpty() && this->product) {
        const std::int64_t groupUid = promotionComboPackage->promotionComboList.first()->comboGroupUid;
        const auto row = VQPromotionCombosDao::findByComboGroupUidProductUid(groupUid, this->product->uid);
        if (row && !row->additionMoney.isNaN() && row->additionMoney > platform::Decimal::zero())
            addition = QStringLiteral("(+%1%2)").arg(VQCurrentLocaleControl::getMoneySign(),
                                                    combotexts::priceText(row->additionMoney));
    }
    const QString name = this->product ? VQNProductAssist::getFulLProductNameWithProduct(*this->product) : QString();
    productNameLabel->setText(name + addition);
    sellPriceLabel->setText(VQCurrentLocaleControl::getMoneySign()
                            + combotexts::priceText(this->product ? this->product->sellingPrice : platform::Decimal()));
    addObserverOnSelectedQuantity();
    QPointer<VQPromotionComboProductView> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ComboViewProductDetailNotification), nullptr,
        [self](const platform::Notification& notice) {
            if (self)
                self->refreshView(notice);
        },
        this);
    initialised_ = true;
}

void VQPromotionComboProductView::addObserverOnSelectedQuantity()
{
    selectedQuantity.observe([this](const std::uint64_t& q) { showQuantity(q); }, this);
}

void VQPromotionComboProductView::setCheckedImage(const QString& name)
{
    checkedImage_ = name;
    checkedStatusImageView->setImage(comboproductview_detail::checkImage(name == comboproductview_detail::kChecked));
}

void VQPromotionComboProductView::showQuantity(std::uint64_t q)
{
    if (isSingleChoice()) {
        setCheckedImage(q != 0 ? comboproductview_detail::kChecked : comboproductview_detail::kUnchecked);
        checkedStatusImageView->show();
        quantityView->hide();
    } else if (q != 0) {
        quantityView->setText(QString::number(q));
        quantityView->show();
        quantityView->raise();
        checkedStatusImageView->hide();
    } else {
        setCheckedImage(comboproductview_detail::kUnchecked);
        checkedStatusImageView->show();
        quantityView->hide();
    }
}

void VQPromotionComboProductView::productDetail()
{
    if (!product)
        return;
    if (delegate)
        delegate->intoProductDetailForPromotionComboProductView();
    if (showProductDetailViewBlock)
        showProductDetailViewBlock(product, static_cast<double>(selectedQuantity.get()));
}

void VQPromotionComboProductView::refreshView(const platform::Notification& notification)
{
    const QVariant value = notification.userInfo.value(QString::fromLatin1(ComboViewProductDetailItemKey));
    if (!value.canConvert<std::shared_ptr<VQNItem>>())
        return;
    const auto item = value.value<std::shared_ptr<VQNItem>>();
    if (!item || !item->product || !product || item->product->uid != product->uid)
        return;
    remark = item->remarks;
    QList<QJsonObject> dicts;
    const QJsonArray array = VQProductAttribute::productAttributeDictsFromProductAttributes(
        item->productAttributes.value_or(QList<std::shared_ptr<VQProductAttribute>>()));
    for (const auto& entry : array)
        dicts.append(entry.toObject());
    selectedExistingRemark = dicts;
    const double whole = std::trunc(item->quantity);
    selectedQuantity.set(whole > 0 ? static_cast<std::uint64_t>(whole) : 0);
    if (delegate && delegate->respondsToRefreshAddFromProductDetail())
        delegate->refreshAddFromProductDetail(this);
}

void VQPromotionComboProductView::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void VQPromotionComboProductView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapBlock)
        tapBlock(this);
}
