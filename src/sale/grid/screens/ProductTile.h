#pragma once

#include "ui/base/VQNCollectionViewCell.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class ProductPictureView;
class VQOutOfStockView;

// What the three product tiles of the grid share: the content panel with
// name, price and stock badge, the add-product tile, the selection border,
// the picture area and the out-of-stock overlay of the kinds that have them,
// and the requests for content and picture. The kinds differ in layout and
// in the few points listed in their own classes. Main thread.
class ProductTile : public VQNCollectionViewCell {
    Q_OBJECT
public:
    enum class Kind { NoPhoto, SmallPhoto, LargePhoto };

    ~ProductTile() override;

    Kind kind() const { return kind_; }

    void awakeFromNib() override;
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override;
    void setSelected(bool selected) override;

    void refreshUIWithProduct(const std::shared_ptr<VQObject>& entry);
    void refreshProductImageContentMode();
    void refreshStockImageWithProduct(const std::shared_ptr<VQObject>& product);
    void processProductPhotoUpdate(const QVariantMap& info);
    virtual void localizationString();
    void tapPhoto();
    void productDetail();

    // Whether a content or picture answer is still on its way.
    bool hasPendingRefresh() const { return pendingAnswers_ > 0; }
    // The address the picture was last asked for (null for the default picture).
    QString imageUrl() const { return imageUrl_; }

    QPointer<QWidget> bgView;
    QPointer<ProductPictureView> imgaeView;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QLabel> stockStatusImageView;
    QPointer<QWidget> addProductView;
    QPointer<QLabel> addProductTitleLabel;
    VQOutOfStockView* outOfStockView = nullptr;
    QPointer<QPushButton> detailButton;
    qint64 selectedIndex = 0;
    std::shared_ptr<VQObject> product;
    QColor didSelectBorderColor;
    QColor didDeselectBorderColor;
    qreal borderWidth = 2;
    qreal borderCornerRadius = 1;

protected:
    ProductTile(Kind kind, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;
    // Places the parts of the kind inside the tile.
    virtual void placeParts();
    // The entry a refresh shows: the large tile shows a pass product's product.
    virtual std::shared_ptr<VQObject> shownEntry(const std::shared_ptr<VQObject>& entry) const;
    virtual void afterRefresh() {}

private:
    class Border;
    void applyPicture(const std::shared_ptr<VQObject>& entry, const QString& url, const QString& defaultName);

    Kind kind_;
    QPointer<QWidget> border_;
    int pendingAnswers_ = 0;
    QString imageUrl_;
};
