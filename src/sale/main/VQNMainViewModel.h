#pragma once

#include "catalog/VQProductLoader.h"
#include "platform/decimal/Decimal.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"
#include "sale/order/VQOrderManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace mainscreen {
class SyncNoticeThrottle;
}
class VQAuditStockRecord;
class VQMember;
class VQNItem;
class VQNRepastShoppingCartViewModel;
class VQNShoppingCartManager;
class VQProduct;
class VQProductUnit;
class VQSemiFinishedProduct;
class VQPromotionComboGroup;
class VQPromotionCombos;
class VQSummaryItem;
class VQType;

// The view model of the dining main screen: the category bar and the product
// grid behind it, the working mode, and the links to the order engine and the
// dining cart panel. A tap on the grid is routed to the one product meant
// (combo popup, pass product, style or SPU variant chooser) and becomes a cart
// line; combos and the product detail popup bring their results back here.
// It never touches a view: choosers, popups and redraws are asked of the
// screen through the outlet blocks below (an outlet not set is skipped), the
// person at the counter is reached through the prompt interface. Main thread
// only. Its operations are spread over VQNMainViewModel*.cpp by concern.
class VQNMainViewModel : public QObject {
    Q_OBJECT
public:
    using ProductPtr = std::shared_ptr<VQProduct>;
    using Products = QList<ProductPtr>;
    using Element = VQProductLoader::Element;
    using Elements = VQProductLoader::Elements;
    using Types = QList<std::shared_ptr<VQType>>;
    using ProductBlock = std::function<void(const ProductPtr& product)>;
    // The chosen variant and the select-product type it was asked with.
    using ResponseProductBlock = std::function<void(const ProductPtr& product, std::int32_t selectProductType)>;
    using Completion = ResponseProductBlock;

    // "Not found": no category or second-level category chosen.
    static constexpr std::int64_t kNotFound = std::numeric_limits<std::int64_t>::max();
    // Select-product types: a tap on a tile, a tap on its photo.
    static constexpr std::int32_t kTileTap = 0;
    static constexpr std::int32_t kPhotoTap = 1;
    // The cashier right behind the add-product tile.
    static constexpr std::int64_t kAddProductAuthID = 1393235727077015344LL;

    explicit VQNMainViewModel(QObject* parent = nullptr);
    ~VQNMainViewModel() override;

    // ---- State ----
    platform::ObservableProperty<std::int64_t> modeStatus{1};
    platform::ObservableProperty<std::shared_ptr<VQOrderManager>> orderManager;
    platform::ObservableProperty<std::shared_ptr<VQMember>> member;
    // Owned by the screen, like this view model.
    QPointer<VQNRepastShoppingCartViewModel> shoppingCartViewModel;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager;
    Types types;
    std::int64_t categoryType = -1;
    platform::ObservableProperty<std::int64_t> selectedTypeIndex{kNotFound};
    std::int64_t lastSelectedTypeIndex = kNotFound;
    platform::ObservableProperty<std::int64_t> selectedSecondLevelTypeIndex{kNotFound};
    std::shared_ptr<VQType> currType;
    // The grid's entries: products, combo groups, pass products, the add tile (uid 0).
    Elements products;
    ProductPtr selectedProduct;
    platform::ObservableProperty<bool> isRefreshProductView{false};
    platform::ObservableProperty<QString> reloadProductByUid;
    std::shared_ptr<platform::ValueStream<bool>> refreshProductViewSubject = platform::ValueStream<bool>::create();

    // ---- Outlets ----
    std::function<void(bool isSaleMode, std::int32_t selectProductType, const std::shared_ptr<VQOrderManager>& orderManager,
                       const Products& productList, ResponseProductBlock responseProductBlock)>
        popupSelectProductControllerBlock;
    ProductBlock popupModifyStockControllerBlock;
    ProductBlock popupProductAttributeSelectViewBlock;
    std::function<void(const std::shared_ptr<VQPromotionComboGroup>& comboGroup)> popupNewPromotionComboViewBlock;
    std::function<void(const std::shared_ptr<VQNItem>& item)> popupProductDetailControllerBlock;
    std::function<void(const std::shared_ptr<VQNItem>& item)> pushImmersedModeBlock;
    std::function<void(std::int64_t categoryUid)> popupNewProductBlock;
    ProductBlock popupGuiderCommissionViewBlock;
    std::function<void(std::int64_t index)> selectProductTypeBlock;
    std::function<void()> refreshProductTypeViewBlock;
    std::function<void()> restProductTypeViewBlock;
    std::function<void()> switchToDefaultImmersedBlock;

    // ---- Categories and product lists (VQNMainViewModelLists.cpp) ----
    void loadProductTypeData();
    void refreshProductTypeSelected();
    void refreshProductViews(bool refresh);
    void checkRefershProductTypes();
    std::optional<Elements> getDatasFromType();
    std::optional<Elements> getDatasFromPrimaryType();
    std::optional<Elements> actualGetDatasFromType(const std::shared_ptr<VQType>& type);
    std::optional<Elements> getProductsBySelectedTypeWithProducts(const std::optional<Elements>& list);
    std::optional<Elements> getProductsBySelectedSecondLevelType(const Types& secondLevelTypes);
    QString getTypeAndSecondLevelTypeNameText() const;
    Types getValidTypesWithTypes(const Types& list);
    Types getTypesWithCategoryType(std::int64_t type, const Types& list);
    void processTypesAllWithTypes(const Types& list);
    void processTypeWithType(const std::shared_ptr<VQType>& type);
    static bool isPassProductCategoryType(const VQType& type);
    bool isServiceAndPassProductCategory() const;
    static std::optional<Elements> processArtTrainProductWityCategoryType(const std::shared_ptr<VQType>& type,
                                                                          std::int64_t categoryType,
                                                                          const std::optional<Elements>& findedProducts);
    static Elements sortProductList(const Elements& list);

    // ---- Tap routing (VQNMainViewModelRouting.cpp) ----
    void didSelectProductWithIndexRow(std::int64_t row);
    void didSelectProductWithProduct(const Element& entry, std::int32_t selectProductType);
    void processDidSelectProductForClothing(const ProductPtr& product, std::int32_t selectProductType,
                                            Completion completion);
    void processDidSelectProductForMultipleSpecifications(const ProductPtr& product, std::int32_t selectProductType,
                                                          Completion completion);
    void processDidSelectProduct(const ProductPtr& product, std::int32_t selectProductType);
    void tapProductPhotoWithProduct(const ProductPtr& product); // VQNMainViewModelNoSale.cpp

    // ---- Adding a product (VQNMainViewModelAdd.cpp) ----
    void tapProductWithProduct(const ProductPtr& product);
    void tapProductWithSummaryItem(const VQSummaryItem& summaryItem);
    void addItemForProduct(const VQSummaryItem& summaryItem);
    void processPromotion(VQSummaryItem summaryItem);
    void refreshComputePromotion();

    // ---- Time price and scale weight (VQNMainViewModelTimePrice.cpp) ----
    // The time-price prompt as its answer handler sees it.
    struct AlertView {
        QString message;
        std::int64_t tag = 0; // 1: the paused add reads the scale
        // The price the prompt shows: "确定" stores it and charges it.
        platform::Decimal price = platform::Decimal::notANumber();
    };
    // Whether the time-price prompt was shown (it then finishes the add).
    bool processCurrentProduct(const ProductPtr& product, bool ble);
    // 0 "取消", 1 "更改", 2 "确定".
    void alertView(const AlertView& alertView, int buttonIndex);
    void popupModifyCurrentProductPriceView(const QString& message, std::int64_t modifyProductType, bool ble = false);
    // The price entry's text, or none when it was cancelled.
    void processModifyCurrentProductPriceForAddProduct(const std::optional<QString>& entry, int buttonIndex,
                                                       bool ble = false);
    void getStringFromBlueTooth();

    // ---- Combos (VQNMainViewModelCombos.cpp) ----
    void didSelectPromotionComboGroup(const std::shared_ptr<VQPromotionComboGroup>& comboGroup);
    bool canBuyPromotionCombos(const QList<std::shared_ptr<VQPromotionCombos>>& combos, std::int32_t multiple);
    void addFromComboView(VQOrderManager::ComboPick summaryItem);
    void removeFromComboView(std::int64_t comboGroupUid);

    // ---- Results of the product detail popup (VQNMainViewModelDetail.cpp) ----
    void addItemFromNItem(const VQNItem& item);
    void modifyItemFromProductDetailView(const VQNItem& item, bool isManualDiscount);

    // ---- Start, bindings and notices (VQNMainViewModelStart.cpp) ----
    void initViewModel();
    void initData();
    // After shoppingCartViewModel is set: the cart panel follows mode, engine
    // and member, this follows its product-refresh flag; the notices are observed.
    void initBind();
    void syncNotification(const platform::Notification& notification);
    void updateProductStock(const platform::Notification& notification);
    void refreshData();
    void fetchAllProducts();
    bool isOrderComplete() const;
    void refreshMember();

    // ---- Working modes (VQNMainViewModelModes.cpp) ----
    void switchModeWithModeStatus(std::int64_t mode);
    void processStockUpdateWithModeStatus(std::int64_t mode);
    void processCountStock();
    // A pending stock-count change as its table keeps it.
    struct PendingCount {
        QString productUidStr;
        QString productUnitUidStr;
        double modifyStock = 0;
    };
    void joinInCountDataToShoppingCart(const QList<PendingCount>& datas);
    void processAuditStock();
    void processAuditStockForRepast();

    // ---- No-sale entries, purchase, new categories (VQNMainViewModelNoSale.cpp) ----
    void tapProductForFlowIn(const ProductPtr& product);
    void tapProductForBooking(const ProductPtr& product);
    void tapProductForPurchasing(const ProductPtr& product);
    std::shared_ptr<VQProductUnit> getProductUnit(const ProductPtr& product);
    std::shared_ptr<VQProductUnit> getNoSaleModeProductUnitWithProduct(const ProductPtr& product);
    void purchasing();
    void addCategorys(const QStringList& names);

    // ---- Leaving the work and entry checks (VQNMainViewModelChecks.cpp) ----
    void canNextStepWithCompletionBlock(std::function<void(bool canNext)> completion);
    void processPushSettingWithComplete(std::function<void()> complete);
    void showNoticeWithMessage(const QString& message, std::int64_t alertViewStyle, std::function<void()> complete);
    void processPushHandoverWithBlock(std::function<void(bool handoverStatus)> block);
    void actualHandoverWithBlock(std::function<void(bool handoverStatus)> block, bool handoverStatus);
    void processPushSemiFinishedProductProduceWithBlock(
        std::function<void(const QList<std::shared_ptr<VQSemiFinishedProduct>>& products)> block);

private:
    // A throttled refresh request: a whole reload or the chosen category's grid.
    void handleRefreshProductViews(bool whole);
    // A one-touch count of the product at its book stock, in its stock-taking unit.
    void countAtBookStock(const ProductPtr& product);
    // Restoring a sold-out estimate: kept on the device, shown as the mode's list.
    void restoreAuditRecords(const QList<std::shared_ptr<VQAuditStockRecord>>& records);
    // Whether a burst of refresh requests held a whole reload.
    bool wholeRefreshPending_ = false;
    bool bound_ = false;
    std::unique_ptr<mainscreen::SyncNoticeThrottle> syncThrottle_;
    QList<platform::NotificationCenter::Token> noticeTokens_;

    // The cart panel reloads its table.
    void refreshCart();
    // Today's price shown by the pending time-price prompt; the add finishes with it.
    void finishTimePriceAdd(const platform::Decimal& price, bool ble);
    void addSelectedProduct(double quantity, const platform::Decimal& sellPrice);

    // Which tap a prompt or a scale reading belongs to: an answer for an
    // older tap is dropped.
    std::uint64_t tapSerial_ = 0;
    // A scale weight waiting for the attribute chooser of its product.
    struct PendingWeight {
        std::int64_t productUid = 0;
        double quantity = 0;
    };
    std::optional<PendingWeight> pendingWeight_;
};
