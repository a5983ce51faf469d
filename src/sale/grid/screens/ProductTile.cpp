#include "sale/grid/screens/ProductTile.h"

#include "catalog/VQProduct.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "core/options/VQOptionControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/grid/ProductCellLookups.h"
#include "sale/grid/ProductImageCache.h"
#include "sale/grid/VQNProductCellManager.h"
#include "sale/grid/screens/GridPictures.h"
#include "sale/grid/screens/ProductPictureView.h"
#include "sale/grid/screens/VQOutOfStockView.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

namespace producttile_detail {

std::int64_t uidOf(const std::shared_ptr<VQObject>& entry)
{
    if (const auto product = std::dynamic_pointer_cast<VQProduct>(entry))
        return product->uid;
    if (const auto group = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry))
        return group->uid;
    if (const auto pass = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry))
        return pass->uid;
    return 0;
}

} // namespace producttile_detail

namespace ptd = producttile_detail;

// The selection border and the bottom hairline, drawn above the tile's parts.
class ProductTile::Border : public QWidget {
public:
    explicit Border(ProductTile* tile)
        : QWidget(tile)
        , tile_(tile)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0, 26), 1));
        p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
        const QColor colour = tile_->isSelected() ? tile_->didSelectBorderColor : tile_->didDeselectBorderColor;
        if (colour.alpha() == 0)
            return;
        const qreal half = tile_->borderWidth / 2;
        p.setPen(QPen(colour, tile_->borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), tile_->borderCornerRadius,
                          tile_->borderCornerRadius);
    }

private:
    ProductTile* tile_;
};

ProductTile::ProductTile(Kind kind, QWidget* parent)
    : VQNCollectionViewCell(parent)
    , kind_(kind)
{
    bgView = new QWidget(this);
    bgView->setObjectName(QStringLiteral("bgView"));
    if (kind_ != Kind::NoPhoto) {
        imgaeView = new ProductPictureView(bgView);
        imgaeView->setObjectName(QStringLiteral("imgaeView"));
    }
    nameLabel = new QLabel(bgView);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setWordWrap(true);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sellPriceLabel = new QLabel(bgView);
    sellPriceLabel->setObjectName(QStringLiteral("sellPriceLabel"));
    sellPriceLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    stockStatusImageView = new QLabel(bgView);
    stockStatusImageView->setObjectName(QStringLiteral("stockStatusImageView"));
    stockStatusImageView->setScaledContents(true);
    stockStatusImageView->hide();
    if (kind_ == Kind::NoPhoto) {
        detailButton = new QPushButton(QStringLiteral("›"), bgView);
        detailButton->setObjectName(QStringLiteral("detailButton"));
        detailButton->setFlat(true);
    }
    addProductView = new QWidget(this);
    addProductView->setObjectName(QStringLiteral("addProductView"));
    addProductView->hide();
    addProductTitleLabel = new QLabel(addProductView);
    addProductTitleLabel->setObjectName(QStringLiteral("addProductTitleLabel"));
    addProductTitleLabel->setAlignment(Qt::AlignCenter);
    border_ = new Border(this);
}

ProductTile::~ProductTile()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void ProductTile::awakeFromNib()
{
    VQNCollectionViewCell::awakeFromNib();
    if (kind_ != Kind::NoPhoto) {
        outOfStockView = new VQOutOfStockView(bgView);
        outOfStockView->hide();
        connect(imgaeView, &ProductPictureView::tapped, this, &ProductTile::tapPhoto);
    } else {
        connect(detailButton, &QPushButton::clicked, this, &ProductTile::productDetail);
    }
    localizationString();

    auto* selected = new QWidget;
    selected->setAutoFillBackground(true);
    QPalette palette = selected->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(1, 1, 1, 0.8f));
    selected->setPalette(palette);
    setSelectedBackgroundView(selected);
    didSelectBorderColor = VQNConfigControl::mainColor();
    didDeselectBorderColor = Qt::transparent;
    borderWidth = 2;
    borderCornerRadius = 1;
    addProductView->setStyleSheet(QStringLiteral("#addProductView { border: 1px solid white; }"));

    QPalette names = nameLabel->palette();
    names.setColor(QPalette::WindowText, Qt::black);
    nameLabel->setPalette(names);
    QPalette prices = sellPriceLabel->palette();
    prices.setColor(QPalette::WindowText, VQNConfigControl::mainColor());
    sellPriceLabel->setPalette(prices);

    // The notice holds the tile through its context: a tile that is gone hears nothing.
    platform::NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("VQDownloadImageForOneProductNotification"), nullptr,
        [this](const platform::Notification& notice) { processProductPhotoUpdate(notice.userInfo); }, this);
    placeParts();
}

void ProductTile::localizationString()
{
    addProductTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("新增商品")));
}

std::shared_ptr<VQObject> ProductTile::shownEntry(const std::shared_ptr<VQObject>& entry) const
{
    return entry;
}

void ProductTile::refreshUI(const std::shared_ptr<VQObject>& model, qint64 index)
{
    if (kind_ != Kind::NoPhoto)
        refreshProductImageContentMode();
    selectedIndex = index;
    const auto entry = shownEntry(model);
    VQNCollectionViewCell::refreshUI(entry, index);
    product = entry;
    if (ptd::uidOf(entry) != 0 || VQAppContext::getIsSelfHelp()) {
        bgView->show();
        addProductView->hide();
        refreshUIWithProduct(entry);
    } else {
        bgView->hide();
        addProductView->show();
    }
    afterRefresh();
}

void ProductTile::setSelected(bool selected)
{
    VQNCollectionViewCell::setSelected(selected);
    if (border_)
        border_->update();
}

void ProductTile::refreshUIWithProduct(const std::shared_ptr<VQObject>& entry)
{
    if (VQModeStatusHelper::isCountModeWithModeStatus(VQModeStatusHelper::getModeStatus())
        && std::dynamic_pointer_cast<VQPromotionComboGroup>(entry))
        return;
    const auto lookups = ProductCellLookups::forThisPass();
    QPointer<ProductTile> self(this);
    if (kind_ != Kind::NoPhoto) {
        ++pendingAnswers_;
        VQNProductCellManager::getProductImageUrlWithProduct(
            entry,
            [self, entry](const QString& url, const QString& defaultName) {
                platform::DispatchQueue::main()->async([self, entry, url, defaultName] {
                    if (!self)
                        return;
                    --self->pendingAnswers_;
                    if (self->product == entry)
                        self->applyPicture(entry, url, defaultName);
                });
            },
            lookups);
    }
    ++pendingAnswers_;
    VQNProductCellManager::getProductInfoWithProduct(
        entry,
        [self, entry](const QString& name, const QString& price, bool hideStock, const QString& stockImage,
                      bool hideOutOfStock, const QString&) {
            if (!self)
                return;
            --self->pendingAnswers_;
            if (self->product != entry)
                return; // rebound meanwhile: the new entry's answer decides
            self->nameLabel->setText(name);
            self->sellPriceLabel->setText(price);
            self->stockStatusImageView->setHidden(hideStock);
            self->stockStatusImageView->setPixmap(GridPictures::named(stockImage));
            if (self->outOfStockView)
                self->outOfStockView->setHidden(hideOutOfStock);
        },
        lookups);
}

void ProductTile::applyPicture(const std::shared_ptr<VQObject>& entry, const QString& url, const QString& defaultName)
{
    imgaeView->setImage(GridPictures::named(defaultName));
    const QUrl address(url);
    if (url == defaultName || !address.isValid() || address.isRelative()) {
        imageUrl_.clear();
        return;
    }
    imageUrl_ = url;
    QPointer<ProductTile> self(this);
    ++pendingAnswers_;
    ProductImageCache::shared().imageWithUrl(address, [self, entry, url](const QImage& image) {
        if (!self)
            return;
        --self->pendingAnswers_;
        if (image.isNull() || self->product != entry || self->imageUrl_ != url)
            return;
        self->imgaeView->setImage(QPixmap::fromImage(image));
    });
}

void ProductTile::refreshProductImageContentMode()
{
    if (imgaeView)
        imgaeView->setMode(VQOptionControl::productImageContentMode() == 1 ? ProductPictureView::Mode::AspectFit
                                                                          : ProductPictureView::Mode::AspectFill);
}

void ProductTile::refreshStockImageWithProduct(const std::shared_ptr<VQObject>& entry)
{
    const auto item = std::dynamic_pointer_cast<VQProduct>(entry);
    if (!item)
        return;
    QPointer<ProductTile> self(this);
    ++pendingAnswers_;
    VQNProductCellManager::getStockImageWithProduct(item, [self](bool hide, const QString& image) {
        if (!self)
            return;
        --self->pendingAnswers_;
        self->stockStatusImageView->setHidden(hide);
        self->stockStatusImageView->setPixmap(GridPictures::named(image));
    });
}

void ProductTile::processProductPhotoUpdate(const QVariantMap& info)
{
    if (info.isEmpty() || !product)
        return;
    const QVariant value = info.value(QStringLiteral("productUid"));
    bool ok = false;
    const qint64 uid = value.toLongLong(&ok);
    if (!ok || uid != ptd::uidOf(product))
        return;
    refreshUIWithProduct(product);
}

void ProductTile::tapPhoto()
{
    if (VQNCollectionViewCellDelegate* target = delegate())
        target->actionForCollectionViewCell(this, product);
}

void ProductTile::productDetail()
{
    if (VQNCollectionViewCellDelegate* target = delegate())
        target->actionForCollectionViewCell(this, product);
}

void ProductTile::resizeEvent(QResizeEvent* event)
{
    VQNCollectionViewCell::resizeEvent(event);
    placeParts();
}

void ProductTile::placeParts()
{
    const int w = width();
    const int h = height();
    bgView->setGeometry(rect());
    addProductView->setGeometry(rect());
    addProductTitleLabel->setGeometry(addProductView->rect());
    const int left = kind_ == Kind::SmallPhoto ? 88 : 8;
    if (kind_ == Kind::SmallPhoto) {
        imgaeView->setGeometry(0, 0, 80, h);
        if (outOfStockView)
            outOfStockView->setGeometry(0, 0, 80, h);
    }
    nameLabel->setGeometry(left, 6, std::max(0, w - left - 32), std::max(0, h - 36));
    sellPriceLabel->setGeometry(left, std::max(0, h - 30), std::max(0, w - left - 36), 24);
    stockStatusImageView->setGeometry(w - 26, 6, 20, 20);
    if (detailButton)
        detailButton->setGeometry(w - 30, h - 30, 26, 26);
    border_->setGeometry(rect());
    border_->raise();
}
