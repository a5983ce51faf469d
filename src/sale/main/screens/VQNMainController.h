#pragma once

#include "core/screens/MainScreen.h"
#include "core/screens/VQViewController.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QWidget;
class VQNCollectionView;
class VQNMainViewModel;
class VQNMenuExtendView;
class VQNMenuView;
class VQNMenuViewModel;
class VQNNewCategoryButton;
class VQNRepastShoppingCartViewModel;
class VQNSecondLevelTypeTextView;
class VQNSecondLevelTypeView;
class VQNShoppingCartManager;
class VQNShoppingCartView;
class VQOrderManager;
class VQType;

// The cashier main screen of the dining display type (dining, life
// services, baking, beauty, art training): the top menu bar over the dining
// cart panel in a 329-point left column, and right of it the category bar
// over the product grid. It creates its order engine, cart controller and
// view models once and keeps them for its whole life; the view models
// decide, the screen presents what their blocks and properties ask for.
// The popups and screens those blocks lead to that are not in this build
// yet are recorded in `pendingRequests`. Main thread only; every block handed
// out holds the screen weakly.
class VQNMainController : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    using IndexPath = platform::ui::IndexPath;

    explicit VQNMainController(QObject* parent = nullptr);
    ~VQNMainController() override;

    Kind mainScreenKind() const override { return Kind::Dining; }

    // Back to the cashier login from the main screen `from`: a new cashier
    // login screen goes right above the loading screen (or the first screen)
    // when the navigation holds none, the context's cashier is cleared, and
    // the navigation pops to the cashier login.
    static void returnToCashierLogin(VQViewController* from);

    // ---- Engines and view models, made once by initData ----
    std::shared_ptr<VQOrderManager> orderManager;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager;
    std::shared_ptr<VQNRepastShoppingCartViewModel> shoppingCartViewModel;
    QPointer<VQNMainViewModel> viewModel;
    QPointer<VQNMenuViewModel> menuViewModel;

    // ---- Views, made on first use ----
    VQNMenuView* menuView();
    VQNShoppingCartView* shoppingCartView();
    VQNMenuExtendView* menuExtendView();
    QPointer<QWidget> blurView;
    // Every value sent rebuilds the category bar, 0.1 s after the last of a burst.
    std::shared_ptr<platform::ValueStream<bool>> refreshProductTypeViewSubject();

    QPointer<VQNCollectionView> productTypesCollectionView;
    QPointer<VQNCollectionView> productsCollectionView;
    QPointer<VQNSecondLevelTypeView> secondLevelTypeView;
    QPointer<VQNSecondLevelTypeTextView> secondLevelTypeTextView;
    QPointer<VQNNewCategoryButton> nNewCategoryButton;

    // ---- Layout state ----
    double productTypeCollectViewMaxHeight = 0;
    double productsCollectionViewYPos = 60;
    double secondLevelTypeTextViewHeight = 50;
    bool isPopupSecondLevelTypeView = false;
    double typeCellLineSpacing = 2;
    std::int32_t cellWidth = 0;
    double lastScreenWidth = -1;
    // 0 no photo, 1 small photo, 2 large photo, 3 immersed; read on every appearance.
    std::int64_t productCellDisplayType = 1;
    // A trigger: every assignment after the first asks for a grid reload.
    platform::ObservableProperty<bool> isRefreshProductView{false};

    // Requests of the view models whose popups and screens are not in this
    // build yet, oldest first ("showProductDetail 12", "pushPayController refund 0", ...).
    QStringList pendingRequests;

    // ---- Start-up ----
    void initData();
    void initUI();
    void initBind();
    void initMenuUIActions();
    void refreshProductViewShow();
    void refreshBlurView();

    // ---- Layout ----
    void layoutMenuView();
    void layoutShoppingCartView();
    void layoutProductTypeViewAndProductView();
    void updatePrimaryProductViewConstraints();
    void updateMenuExtendViewConstraints();
    void layoutBlurView();

    // ---- Category bar (VQNMainControllerGrid.cpp) ----
    void initTypeCellWidth();
    void initProductTypeView();
    void refreshProductTypeView();
    void initUniversalProductTypeView();
    void initBeautyProductTypeView(const QSize& size);
    QRect beautyProductTypeViewFrame(const QSize& size);
    void refreshBeautyProductTypeViewFrame();
    void refreshProductTypeViewAndProductView();
    void selectTypeWithIndexPath(const IndexPath& indexPath);
    void popupSecondLevelTypeViewWithTypes(const QList<std::shared_ptr<VQType>>& types, const IndexPath& indexPath);
    void placeSecondLevelTypeViewWithContentSize(const QSizeF& size, const IndexPath& indexPath);
    void clearSecondLevelViewWithDelay(double seconds);
    void popupSecondLevelTypeTextView();
    void clearSecondLevelTypeTextView();

    // ---- Product grid (VQNMainControllerGrid.cpp) ----
    void initProductView();
    void refreshPrimaryProductView();
    void refreshProductView();
    void refreshProductCollectionViewCellAndLayout();

    // ---- Adding a category (VQNMainControllerGrid.cpp) ----
    void popupNewCategoryButton();
    void popupNewCategoryView();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillTransitionToSize(const QSize& size) override;
    // Keeps the view and the sale: clears the image caches and reloads the product cache.
    void didReceiveMemoryWarning() override;
    void handleMemoryWarning() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs on every layout pass of the view (its size set or changed).
    void viewWillLayoutSubviews();
    void wireViewModel();
    void wireCartViewModel();
    void addMenuExtendViewWithModeStatus(std::int64_t modeStatus);
    void record(const QString& request);
    bool isBeautyEdition() const;
    double screenWidth() const;
    // The view model's categories, or none before the catalogue is loaded.
    bool hasTypeList() const;

    QPointer<VQNMenuView> menuView_;
    QPointer<VQNShoppingCartView> shoppingCartView_;
    QPointer<VQNMenuExtendView> menuExtendView_;
    std::shared_ptr<platform::ValueStream<bool>> refreshProductTypeViewSubject_;
    bool started_ = false;
};
