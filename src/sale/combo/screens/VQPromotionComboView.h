#pragma once

#include "platform/uikit/ScrollViewDelegate.h"
#include "sale/combo/screens/VQPromotionComboModifyProductQuantityView.h"
#include "sale/combo/screens/VQPromotionComboProductView.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class VQNLockPromotionComboGroup;
class VQOrderManager;
class VQProduct;
class VQPromotionComboGroup;
class VQPromotionComboPackage;
class VQPromotionComboSummaryItem;
class VQSummaryItem;

namespace platform::ui {
class ScrollView;
}

// The popup in which the cashier composes one combo: a header line per group
// of the combo over a grid of product tiles, a combo count, and add, remove
// and cancel. It hands the result back through its blocks and never closes
// itself; the screen that opened it removes it. It also reopens a combo
// locked into the cart to change it. Main thread only; building and adding
// read the local database.
class VQPromotionComboView : public QWidget,
                             public platform::ui::ScrollViewDelegate,
                             public VQPromotionComboProductViewDelegate,
                             public VQPromotionComboModifyProductQuantityViewDelegate {
    Q_OBJECT
public:
    // Shows the attribute chooser for a product over `host` with the chosen
    // attributes preselected; the completion gets the confirmed choice, or
    // null when the chooser was cancelled.
    using AttributeChooser = std::function<void(
        QWidget* host, const std::shared_ptr<VQProduct>& product, const std::optional<QList<QJsonObject>>& selected,
        std::function<void(const std::shared_ptr<VQSummaryItem>& confirmed)> completion)>;

    explicit VQPromotionComboView(QWidget* parent = nullptr);
    ~VQPromotionComboView() override;
    virtual void awakeFromNib() {}

    // Builds the popup for the combo; its width must be set first (at least 243).
    void initViewWithComboGroup(std::shared_ptr<VQPromotionComboGroup> comboGroup);
    // Shows the choice of a combo already locked into the cart.
    void modifyLockPromotionComboGroup(std::shared_ptr<VQNLockPromotionComboGroup> lock);

    // Bottom bar.
    void decrease();
    void increase();
    void add();
    void remove();
    void cancel();

    void tapPromotionComboProductView(VQPromotionComboProductView* tile);
    void tapScrollView();
    void cancelComboProductViewSelect();
    // Whether the choice meets the combo's rule.
    bool isFitPromotionCombo() const;
    // Stock check of one product for the quantity that will be sold.
    bool canBuy(double quantity, const VQProduct& product) const;

    // Tile and editor callbacks.
    void intoProductDetailForPromotionComboProductView() override;
    bool respondsToRefreshAddFromProductDetail() const override { return true; }
    void refreshAddFromProductDetail(VQPromotionComboProductView* tile) override;
    void decreaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile) override;
    void increaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile) override;
    void scrollViewDidScroll(platform::ui::ScrollView*) override;

    // The header label of the group at that index of comboPackageList.
    QLabel* packageNameLabel(int index) const;
    // The frame the grid gave a tile, in the product area's coordinates.
    QRectF frameOfTile(const VQPromotionComboProductView* tile) const;

    std::shared_ptr<VQPromotionComboGroup> comboGroup;
    std::shared_ptr<VQNLockPromotionComboGroup> lockComboGroup;
    QList<std::shared_ptr<VQPromotionComboPackage>> comboPackageList;
    QList<QPointer<VQPromotionComboProductView>> promotionComboProductViewList;
    QPointer<VQPromotionComboProductView> selectedComboProductView;
    QPointer<VQPromotionComboModifyProductQuantityView> comboModifyProductQuantityView;
    std::int32_t quantity = 0;
    std::int64_t modeStatus = 0;
    std::shared_ptr<VQOrderManager> orderManager;
    bool isFromComboPassproduct = false;

    std::function<void()> cancelBlock;
    std::function<void(std::int64_t comboGroupUid)> removeBlock;
    std::function<void(const std::shared_ptr<VQPromotionComboSummaryItem>& summary)> addBlock;
    std::function<void(const std::shared_ptr<VQProduct>& product, double quantity)> showProductDetailViewBlock;
    // The attribute chooser; the sale screens' own by default. Without one a
    // product that needs attributes cannot be chosen.
    AttributeChooser productAttributeSelectViewBlock;

    // Outlets.
    QPointer<QWidget> topView;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<platform::ui::ScrollView> scrollView;
    QPointer<QWidget> coverMiddleView;
    QPointer<QWidget> bottomView;
    QPointer<QLineEdit> quantityTextField;
    QPointer<QPushButton> decreaseButton;
    QPointer<QPushButton> increaseButton;
    QPointer<QPushButton> delButton;
    QPointer<QPushButton> addButton;
    QPointer<QPushButton> cancelButton;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void initCombosData();
    void customConstraints();
    void refreshPackageNameLabelWithComboPackage(const VQPromotionComboPackage& package);
    void refreshAllPackageNameLabels();
    void refreshComboViewWithLockComboGroup();
    void popupProductAttributeSelectView(VQPromotionComboProductView* tile);
    void processTapPromotionComboProductView(VQPromotionComboProductView* tile);
    // quantity back to 1 or 0 by the rule, shown, and the tile's group header.
    void retest(VQPromotionComboProductView* tile);
    void showQuantity();
    std::uint64_t totalOfPackage(std::int64_t packageUid) const;
    void clearOtherTilesOfPackage(VQPromotionComboProductView* tile);
    void setBorder(QWidget* view, const QColor& color, int width);
    void hideEditor();

    QList<QPointer<QLabel>> headerLabels_;
    QList<QRectF> tileFrames_;
};
