#pragma once

#include "core/screens/MainScreen.h"
#include "core/screens/VQViewController.h"
#include "sale/retail/screens/RetailSearchPopup.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class VQCustomerPassProduct;
class VQItem;
class VQMember;
class VQNItem;
class VQNLocalCoupon;
class VQNMenuExtendView;
class VQNMenuView;
class VQNMenuViewModel;
class VQNNotificationCenterModel;
class VQNRetailMainViewModel;
class VQNRetailShoppingCartView;
class VQNRetailShoppingCartViewModel;
class VQNScanController;
class VQNShoppingCartManager;
class VQNoCodeProductHost;
class VQNoCodeProductView;
class VQNProductDetailView;
class VQOrder;
class VQOrderManager;
class VQProduct;
class VQPurchasingView;
class VQShoppingCard;
class VQSummaryItem;

// The cashier main screen of every store that is not of the dining display
// type. A thin shell: it owns the cart controller, the cart panel and its view
// model, its own view model (which holds the order engine) and the top menu's
// view model, wires every block they raise, and turns each request into a
// popup, a pushed screen or a call. Products come from the cart panel's search
// field (also fed by a keyboard-wedge scanner), the camera scanner and the
// search popup; there is no product grid. The engine, cart and view models
// are made once and live until the cashier signs out; a memory warning never
// releases the view. Main thread only.
class VQNRetailMainController : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    using ProductPtr = std::shared_ptr<VQProduct>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using ShoppingCards = QList<std::shared_ptr<VQShoppingCard>>;
    using PassProducts = QList<std::shared_ptr<VQCustomerPassProduct>>;

    static constexpr int kTopBarHeight = 60;
    static constexpr int kMenuWidth = 329;
    // Where the camera scanner and the line-detail popup start from the left.
    static constexpr int kSidePanelX = 329;
    static constexpr int kCashierViewWidth = 92;
    static constexpr int kCashierViewHeight = 36;

    explicit VQNRetailMainController(QObject* parent = nullptr);
    ~VQNRetailMainController() override;

    Kind mainScreenKind() const override { return Kind::Retail; }

    // ---- Parts of the screen (the getters make them on first use) ----
    QPointer<QWidget> navigationView;
    QPointer<QWidget> blurView;
    VQNMenuView* menuView();
    VQNMenuExtendView* menuExtendView();
    VQNRetailShoppingCartView* shoppingCartView();
    VQNScanController* scanController();
    QPushButton* settingButton();
    QWidget* backView();
    QWidget* backBackView();
    VQPurchasingView* purchasingView();
    // Whether the getters made them already (none is made by asking).
    bool hasMenuExtendView() const { return !menuExtendView_.isNull(); }
    bool hasScanController() const { return !scanController_.isNull(); }

    QPointer<VQNMenuViewModel> menuViewModel;
    QPointer<VQNRetailMainViewModel> viewModel;
    std::shared_ptr<VQNRetailShoppingCartViewModel> shoppingCartViewModel;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager;
    QPointer<QWidget> currentCashierView;
    QPointer<QWidget> searchProductView;
    QPointer<VQNProductDetailView> productDetailView;
    VQNoCodeProductView* noCodeProductView() const;

    // How the search popup is made; by default the product search popup of
    // the catalogue screens when one is registered.
    static void setSearchPopupLoader(retailsearch::Loader loader);
    static const retailsearch::Loader& searchPopupLoader();

    // ---- Start-up, mode and top bar ----
    void addMenuExtendViewWithModeStatus(std::int64_t modeStatus);
    void showCurrentCashierView();
    QWidget* createCurrentCashierView();
    void pushPurchasingView();
    void popupNoticeUsePassProduct(std::function<void(bool use)> reply);
    void refreshMainColor();
    void refreshComputePromotion();
    void resignCustomFirstResponder();
    // Layout of the top bar, the cart panel and the background.
    void viewDidLayoutSubviews();
    void viewWillTransitionToSize(const QSize& size) override;
    // Clears the picture caches and reloads the product cache; the view, the
    // engine and the cart stay, on screen or not.
    void didReceiveMemoryWarning() override;

    // ---- Search, scanning, line detail, members, no-code product ----
    void searchProduct(const QString& keyword);
    void showSearchProductViewWithKeyword(const QString& keyword);
    void dismissSearchProductView();
    void popupScanController();
    void dismissScanController();
    void quitSearch();
    void popupProductDetailViewWithNItem(const std::shared_ptr<VQNItem>& item, std::int64_t productDetailEntranceType);
    void popupProductAttributeSelectView(const ProductPtr& product);
    void refreshMemberDataIntoOrder(const std::shared_ptr<VQMember>& member, const ShoppingCards& shoppingCards,
                                    const Coupons& promotionCoupons, const PassProducts& customerPassProducts);
    void pushMemberSearchController();
    void pushMemberController();
    void pushViewCouponController(const Coupons& coupons);
    void addNoCodeProduct();
    void popZqvRecharge();

    // ---- Function-menu actions answered here ----
    // The cash drawer, under the right to open it.
    void popupCashbox(QObject* sender);
    // Straight into the discard mode, without a right check.
    void discard(QObject* sender);
    // Redraws the cart and returns to this screen.
    void refrshTableStatus();

    // ---- Requests whose screens come with the pay entry, the no-sale
    // popups and the function menu: recorded here until then ----
    QStringList pendingRequests;
    void pushIntoPayController(bool isRefundMode, const std::shared_ptr<VQOrderManager>& orderManager);
    void popupEditQuantityViewForNoSaleMode(std::int64_t productUid);
    void resetToSaleMode();
    void pushSelectSupplierView(std::int64_t supplierUid);
    void systemMenu(QObject* sender);
    void message(QObject* sender);
    void wifi(QObject* sender);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void initData();
    void initUI();
    void initBind();
    void initMenuUIActions();
    void initCartPanelBlocks();
    void modeStatusChanged(std::int64_t mode);
    void closePurchasingView();
    void closeProductDetailView(QWidget* dimLayer);
    void productDetailConfirmed(const std::shared_ptr<VQNItem>& item, bool isManualDiscount,
                                const std::shared_ptr<VQOrder>& order);
    void recordRequest(const QString& request);

    QPointer<VQNMenuView> menuView_;
    QPointer<VQNMenuExtendView> menuExtendView_;
    QPointer<VQNRetailShoppingCartView> shoppingCartView_;
    QPointer<VQNScanController> scanController_;
    QPointer<QPushButton> settingButton_;
    QPointer<QWidget> backView_;
    QPointer<QWidget> backBackView_;
    QPointer<VQPurchasingView> purchasingView_;
    QPointer<VQNoCodeProductHost> noCodeHost_;
};
