#pragma once

#include "platform/uikit/ObservableProperty.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class VQCircleLabel;
class VQProduct;
class VQPromotionComboPackage;
class VQPromotionCombos;
class VQPromotionComboProductView;

namespace platform {
struct Notification;
namespace ui {
class ImageView;
}
} // namespace platform

// What a combo tile tells the popup that holds it.
class VQPromotionComboProductViewDelegate {
public:
    virtual ~VQPromotionComboProductViewDelegate() = default;
    // Before the tile opens the product detail.
    virtual void intoProductDetailForPromotionComboProductView() = 0;
    // After the tile took over the values of a product-detail return.
    virtual bool respondsToRefreshAddFromProductDetail() const { return false; }
    virtual void refreshAddFromProductDetail(VQPromotionComboProductView*) {}
};

// One product of a combo group in the combo popup: its name with the add-on
// price, its price, and how many pieces of it one combo takes (a check mark
// in a single-choice group, a round badge elsewhere). It takes over the
// choices of a product detail confirmed for its product. Main thread only.
class VQPromotionComboProductView : public QWidget {
    Q_OBJECT
public:
    using Remarks = std::optional<QList<QJsonObject>>;

    explicit VQPromotionComboProductView(QWidget* parent = nullptr);
    ~VQPromotionComboProductView() override;
    virtual void awakeFromNib();

    void initViewWithPromotionComboPackage(std::shared_ptr<VQPromotionComboPackage> package,
                                           std::shared_ptr<VQPromotionCombos> combo,
                                           std::shared_ptr<VQProduct> product);
    // The detail control's action.
    void productDetail();
    // The product-detail notice.
    void refreshView(const platform::Notification& notification);

    std::shared_ptr<VQPromotionComboPackage> promotionComboPackage;
    std::shared_ptr<VQPromotionCombos> promotionCombo;
    std::shared_ptr<VQProduct> product;
    // Pieces of the product in one combo; 0 = not chosen.
    platform::ObservableProperty<std::uint64_t> selectedQuantity{0};
    // The chosen attributes {"id", "packageUid", "group", "name", "price"}.
    Remarks selectedExistingRemark;
    QString remark;
    VQPromotionComboProductViewDelegate* delegate = nullptr;
    std::function<void(const std::shared_ptr<VQProduct>& product, double quantity)> showProductDetailViewBlock;
    // A tap on the tile outside its detail control.
    std::function<void(VQPromotionComboProductView* tile)> tapBlock;

    QPointer<platform::ui::ImageView> checkedStatusImageView;
    QPointer<QLabel> productNameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QPushButton> detailButton;
    QPointer<VQCircleLabel> quantityView;

    // The name of the image the check mark shows.
    QString checkedStatusImageName() const { return checkedImage_; }
    // Whether the tile is a single-choice one (check mark instead of badge).
    bool isSingleChoice() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addObserverOnSelectedQuantity();
    void showQuantity(std::uint64_t quantity);
    void setCheckedImage(const QString& name);

    QString checkedImage_;
    bool initialised_ = false;
};
