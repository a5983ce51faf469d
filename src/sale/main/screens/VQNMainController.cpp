// Composition, start-up, wiring, life cycle and layout of the dining main screen.
#include "sale/main/screens/VQNMainController.h"

#include "account/screens/VQNCashierLoginController.h"
#include "account/screens/VQNLoadController.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "core/options/VQOptionControl.h"
#include "core/database/VQOptionDao.h"
#include "core/screens/VQNavigationController.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/NavigationController.h"
#include "printing/VQNPhotoManager.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/dining/screens/VQNShoppingCartView.h"
#include "sale/grid/ProductImageCache.h"
#include "sale/grid/screens/VQNSecondLevelTypeTextView.h"
#include "sale/grid/screens/VQNSecondLevelTypeView.h"
#include "sale/main/VQNMainViewModel.h"
#include "sale/main/screens/DiningLayout.h"
#include "sale/menu/VQNMenuViewModel.h"
#include "sale/menu/screens/VQNMenuExtendView.h"
#include "sale/menu/screens/VQNMenuView.h"
#include "sale/order/VQOrderManager.h"
#include "ui/base/VQNCollectionView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Posted by the cart controller and the view model when a stock-count or
// sold-out list changes.
const QString kRefreshMainProductViewShowNotification = QStringLiteral("RefreshMainProductViewShowNotification");
// Posted when the parked orders change.
const QString kRefreshDataForFetchOrderNotification = QStringLiteral("RefreshDataForFetchOrderNotification");

// A notice as a stream on the main queue, for the throttled observations.
std::shared_ptr<platform::ValueStream<bool>> noticeStream(const QString& name, QObject* context)
{
    // The observation keeps the stream (and the chain under it) until the context goes.
    auto stream = platform::ValueStream<bool>::create();
    QPointer<QObject> guard(context);
    platform::NotificationCenter::defaultCenter().addObserver(
        name, nullptr,
        [stream, guard](const platform::Notification&) {
            platform::dispatchMain([stream, guard] {
                if (guard)
                    stream->send(true);
            });
        },
        context);
    return stream;
}

} // namespace

VQNMainController::VQNMainController(QObject* parent)
    : VQViewController(parent)
{
}

VQNMainController::~VQNMainController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The panels hold their view models; let them go before the models.
    if (QWidget* root = viewIfLoaded())
        root->removeEventFilter(this);
}

void VQNMainController::returnToCashierLogin(VQViewController* from)
{
    platform::ui::NavigationController* navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    QList<platform::ui::ViewController*> stack = navigation->viewControllers();
    platform::ui::ViewController* cashierLogin = nullptr;
    for (platform::ui::ViewController* screen : stack) {
        if (qobject_cast<VQNCashierLoginController*>(screen)) {
            cashierLogin = screen;
            break;
        }
    }
    if (!cashierLogin) {
        qsizetype at = stack.isEmpty() ? 0 : 1;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            if (qobject_cast<VQNLoadController*>(stack.at(i))) {
                at = i + 1;
                break;
            }
        }
        cashierLogin = new VQNCashierLoginController;
        stack.insert(at, cashierLogin);
        navigation->setViewControllers(stack, false);
    }
    VQAppContext::setCashier(nullptr);
    navigation->popToViewController(cashierLogin, true);
}

// ---- Views made on first use ----

VQNMenuView* VQNMainController::menuView()
{
    if (!menuView_) {
        menuView_ = new VQNMenuView;
        menuView_->setObjectName(QStringLiteral("menuView"));
        menuView_->setGeometry(QRect(QPoint(0, 0), menuView_->size()));
        menuView_->initViewWithViewModel(menuViewModel);
    }
    return menuView_;
}

VQNShoppingCartView* VQNMainController::shoppingCartView()
{
    if (!shoppingCartView_) {
        shoppingCartView_ = new VQNShoppingCartView;
        shoppingCartView_->setObjectName(QStringLiteral("shoppingCartView"));
        shoppingCartViewModel->modeStatus.set(viewModel->modeStatus.get());
        shoppingCartView_->initViewWithViewModel(shoppingCartViewModel);
    }
    return shoppingCartView_;
}

VQNMenuExtendView* VQNMainController::menuExtendView()
{
    if (!menuExtendView_) {
        menuExtendView_ = new VQNMenuExtendView;
        menuExtendView_->setObjectName(QStringLiteral("menuExtendView"));
        // Kept by the screen until it is placed on the view.
        menuExtendView_->setParent(view());
        menuExtendView_->hide();
    }
    return menuExtendView_;
}

std::shared_ptr<platform::ValueStream<bool>> VQNMainController::refreshProductTypeViewSubject()
{
    if (!refreshProductTypeViewSubject_)
        refreshProductTypeViewSubject_ = platform::ValueStream<bool>::create();
    return refreshProductTypeViewSubject_;
}

// ---- Life cycle ----

void VQNMainController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    // The screen never releases its view (see didReceiveMemoryWarning), so
    // the start-up runs once per screen.
    if (started_)
        return;
    started_ = true;
    view()->installEventFilter(this);
    initTypeCellWidth();
    initData();
    initUI();
    initBind();
    shoppingCartViewModel->refreshFetchCount();
}

void VQNMainController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    shoppingCartViewModel->refreshFetchCount();
}

void VQNMainController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    productCellDisplayType = VQOptionControl::productCellDisplayType();
    refreshProductCollectionViewCellAndLayout();
    QPointer<VQNMainController> self(this);
    platform::dispatchMainAfter(0.1, [self] {
        if (!self)
            return;
        self->shoppingCartViewModel->refreshModeData();
        self->menuViewModel->updateOrderNoticeNoReadUI();
        self->shoppingCartViewModel->refreshSelectCoupon();
        self->viewModel->refreshComputePromotion();
        self->menuViewModel->refreshUntreatedMessageCount();
        self->menuView()->refreshMainColor();
        self->menuExtendView()->refreshMainColor();
        self->shoppingCartView()->setMainColor();
        if (!VQOptionDao::isDisplaySecondProductType()) {
            self->clearSecondLevelViewWithDelay(0.1);
            self->clearSecondLevelTypeTextView();
        }
        if (platform::ui::NavigationController* navigation = self->navigationController())
            if (auto* gesture = navigation->interactivePopGestureRecognizer())
                gesture->setEnabled(false);
    });
}

void VQNMainController::viewWillDisappear(bool animated)
{
    VQViewController::viewWillDisappear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        if (auto* gesture = navigation->interactivePopGestureRecognizer())
            gesture->setEnabled(true);
}

void VQNMainController::viewWillLayoutSubviews()
{
    if (!shoppingCartViewModel)
        return;
    shoppingCartViewModel->placeViewHeight.set(dininglayout::placeViewHeight(view()->height()));
    shoppingCartViewModel->refreshModeData();
    initTypeCellWidth();
    layoutMenuView();
    layoutShoppingCartView();
    updateMenuExtendViewConstraints();
    layoutProductTypeViewAndProductView();
    layoutBlurView();
}

bool VQNMainController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && event->type() == QEvent::Resize)
        viewWillLayoutSubviews();
    return VQViewController::eventFilter(watched, event);
}

void VQNMainController::viewWillTransitionToSize(const QSize& size)
{
    VQViewController::viewWillTransitionToSize(size);
    clearSecondLevelViewWithDelay(0.1);
    layoutProductTypeViewAndProductView();
    if (blurView)
        VQBlurViewControl::layoutBlurView(blurView, view());
    layoutBlurView();
}

void VQNMainController::didReceiveMemoryWarning()
{
    // Unlike other screens, the main screen keeps its view off screen too:
    // it holds the sale in progress and its start-up makes the engines.
    if (isViewLoaded() && !isViewInWindow())
        handleMemoryWarning();
    ProductImageCache::shared().clearMemory();
    VQProductLoader::clear();
    VQProductLoader::loadProductLoader();
}

void VQNMainController::handleMemoryWarning()
{
    VQNPhotoManager::sharedInstance().clearCache();
}

// ---- Start-up ----

void VQNMainController::initData()
{
    productTypeCollectViewMaxHeight = 0;
    QPointer<VQNMainController> self(this);
    refreshProductTypeViewSubject()->throttle(0.1)->subscribe(
        [self](const bool&) {
            if (self)
                self->refreshProductTypeView();
        },
        this);
    secondLevelTypeTextViewHeight = 50;
    isPopupSecondLevelTypeView = false;

    orderManager = std::make_shared<VQOrderManager>();
    orderManager->setPopNoticeUsePassProductBlock([self](std::function<void(bool)> answer) {
        if (!self)
            return;
        // The pass-product question belongs to the mode bar's screen work;
        // until it lands the question is recorded and answered NO.
        self->record(QStringLiteral("popupNoticeUsePassProduct"));
        if (answer)
            answer(false);
    });

    shoppingCartManager = std::make_shared<VQNShoppingCartManager>();
    shoppingCartManager->setPopupModifyStockControllerBlock([self](const VQModeDataEntry&) {
        if (self)
            self->record(QStringLiteral("popupEditQuantityViewForNoSaleMode"));
    });

    const double placeHeight = dininglayout::placeViewHeight(view()->height());
    auto cart = std::make_shared<VQNRepastShoppingCartViewModel>();
    cart->placeViewHeight.set(placeHeight);
    cart->modeStatus.set(1);
    // Also repeats the cart controller's refresh pulses into refreshTableStatus.
    cart->setShoppingCartManager(shoppingCartManager);
    cart->orderManager.set(orderManager);
    shoppingCartViewModel = cart;
    cart->placeViewHeight.set(placeHeight);
    cart->refreshModeData();

    // The grid reload requests of the cart controller and the cart view
    // model: throttled, the first value through (the one at subscription) dropped.
    const auto reloadOnLater = [self](const std::shared_ptr<platform::ValueStream<bool>>& source, bool current) {
        auto head = platform::ValueStream<bool>::create();
        source->subscribe([head](const bool& value) { head->send(value); }, self.data());
        head->throttle(0.1)->skip(1)->subscribe(
            [self](const bool&) {
                if (self)
                    self->isRefreshProductView.set(true);
            },
            self.data());
        head->send(current);
    };
    reloadOnLater(shoppingCartManager->isRefreshProductViewStream(), shoppingCartManager->isRefreshProductView());
    reloadOnLater(cart->isRefreshProductView.changes(), cart->isRefreshProductView.get());

    viewModel = new VQNMainViewModel(this);
    wireViewModel();
    viewModel->switchModeWithModeStatus(1);
    viewModel->orderManager.set(orderManager);
    viewModel->initViewModel();
    viewModel->shoppingCartViewModel = cart.get();
    viewModel->shoppingCartManager = shoppingCartManager;
    viewModel->initBind();

    menuViewModel = new VQNMenuViewModel(this);
    wireCartViewModel();
}

void VQNMainController::wireViewModel()
{
    QPointer<VQNMainController> self(this);
    VQNMainViewModel* model = viewModel;
    model->popupSelectProductControllerBlock = [self](bool isSaleMode, std::int32_t type,
                                                      const std::shared_ptr<VQOrderManager>&,
                                                      const VQNMainViewModel::Products& list,
                                                      VQNMainViewModel::ResponseProductBlock) {
        if (self)
            self->record(QStringLiteral("popupSelectProductController %1 %2 %3")
                             .arg(isSaleMode ? 1 : 0)
                             .arg(type)
                             .arg(list.size()));
    };
    const auto productRequest = [self](const QString& name) {
        return [self, name](const VQNMainViewModel::ProductPtr& product) {
            if (self)
                self->record(QStringLiteral("%1 %2").arg(name).arg(product ? product->uid : 0));
        };
    };
    model->popupModifyStockControllerBlock = productRequest(QStringLiteral("popupEditQuantityViewForNoSaleMode"));
    model->popupProductAttributeSelectViewBlock = productRequest(QStringLiteral("popupProductAttributeSelectView"));
    model->popupNewPromotionComboViewBlock = [self](const std::shared_ptr<VQPromotionComboGroup>& group) {
        if (self)
            self->record(QStringLiteral("popupNewPromotionComboView %1").arg(group ? group->uid : 0));
    };
    model->switchToDefaultImmersedBlock = [self] {
        if (self)
            self->record(QStringLiteral("switchToDefaultImmersed"));
    };
    model->popupProductDetailControllerBlock = [self](const std::shared_ptr<VQNItem>& item) {
        if (self)
            self->record(QStringLiteral("popupProductDetailView %1 0").arg(item && item->product ? item->product->uid : 0));
    };
    model->pushImmersedModeBlock = [self](const std::shared_ptr<VQNItem>& item) {
        if (self)
            self->record(QStringLiteral("pushImmersedModeController %1").arg(item && item->product ? item->product->uid : 0));
    };
    model->selectProductTypeBlock = [self](std::int64_t index) {
        if (!self || !self->viewModel || !self->productTypesCollectionView)
            return;
        if (index >= 0 && index < self->viewModel->types.size())
            self->productTypesCollectionView->selectItemAtIndexPath(index);
    };
    model->refreshProductTypeViewBlock = [self] {
        if (!self)
            return;
        // The search panel and the line-detail popup close first once they
        // exist; the bar rebuild is folded by the subject.
        self->refreshProductTypeViewSubject()->send(false);
    };
    model->popupNewProductBlock = [self](std::int64_t categoryUid) {
        if (self)
            self->record(QStringLiteral("pushNewProductController %1").arg(categoryUid));
    };
    model->restProductTypeViewBlock = [self] {
        if (self)
            self->initProductTypeView();
    };
    model->popupGuiderCommissionViewBlock = productRequest(QStringLiteral("tapProductPhoto"));
}

void VQNMainController::wireCartViewModel()
{
    QPointer<VQNMainController> self(this);
    VQNRepastShoppingCartViewModel* cart = shoppingCartViewModel.get();
    const auto request = [self](const QString& name) {
        return [self, name] {
            if (self)
                self->record(name);
        };
    };
    cart->resetToSaleModeBlock = request(QStringLiteral("resetToSaleMode"));
    cart->popupStorelSelectionViewBlock = [self](const QList<std::shared_ptr<VQNStore>>& stores, auto) {
        if (self)
            self->record(QStringLiteral("popupGeneralSelectionView %1").arg(stores.size()));
    };
    cart->popupRemarksBlock = [self](std::int64_t mode, const QString&, auto) {
        if (self)
            self->record(QStringLiteral("processRemarksForNoSaleSumit %1").arg(mode));
    };
    cart->didSelectRowForSaleBlock = [self](const std::shared_ptr<VQItem>& item) {
        if (!self || !item)
            return;
        const auto working = VQNItemAssist::getNItemWithItem(*item);
        self->record(QStringLiteral("popupProductDetailView %1 1").arg(working && working->product ? working->product->uid : 0));
    };
    cart->popupSelectedShoppingCartHeaderViewBlock = [self](const std::shared_ptr<VQNLockPromotionComboGroup>& lock) {
        if (!self || !lock)
            return;
        const auto group = VQPromotionUtil::findComboGroupWithComboGroupUid(lock->comboGroupUid);
        self->record(QStringLiteral("popupNewPromotionComboView %1 lock").arg(group ? group->uid : 0));
    };
    cart->popupFetchOrderControllerForMarkBlock = [self](const auto&, bool) {
        if (self)
            self->record(QStringLiteral("popupFetchOrderControllerForMark"));
    };
    cart->popupHangOrderControllerForMarkBlock = [self](const QString&, const QString& mark, std::int64_t,
                                                        const QString&, const auto&) {
        if (self)
            self->record(QStringLiteral("popupHangOrderControllerForTitle %1").arg(mark));
    };
    cart->popupFetchOrderControllerForTableNumberBlock = [self](bool) {
        if (self)
            self->record(QStringLiteral("popupFetchOrderControllerForTableNumber"));
    };
    cart->popupHangOrderControllerForTableNumberBlock = [self](const auto&) {
        if (self)
            self->record(QStringLiteral("pushHangOrderForTableNumberController"));
    };
    cart->pushMemberSearchControllerBlock = request(QStringLiteral("pushMemberSearchController"));
    cart->pushMemberControllerBlock = request(QStringLiteral("pushMemberController"));
    cart->pushPayControllerBlock = [self](bool refund, const std::shared_ptr<VQOrderManager>&, const auto&) {
        if (self)
            self->record(QStringLiteral("pushPayController refund %1").arg(refund ? 1 : 0));
    };
    cart->pushCouponListController = [self](const auto&) {
        if (self)
            self->record(QStringLiteral("pushViewCouponController"));
    };
    cart->pushNotificationCenterControllerBlock = [self](const auto&, const auto&) {
        if (self)
            self->record(QStringLiteral("pushNotificationCenterController"));
    };
    cart->messageButtonCenterXBlock = [self](std::function<void(double)> completion) {
        if (self && completion)
            completion(self->menuView()->messageButtonCenterX());
    };
    cart->popupPrintLabelControllerBlock = request(QStringLiteral("popupPurchasingLabelSettingController"));
    cart->popupInputAdvancePaymentAndRemarksControllerBlock = [self](auto) {
        if (self)
            self->record(QStringLiteral("popupPurchasingAdvancePaymentAndRemarksController"));
    };
    cart->showInputAddHangOrderInfoViewBlock = [self](const auto&) {
        if (self)
            self->record(QStringLiteral("showInputAddHangOrderInfoView"));
    };
}

void VQNMainController::initUI()
{
    refreshBlurView();
    QWidget* root = view();
    menuView()->setParent(root);
    menuView()->show();
    layoutMenuView();
    shoppingCartView()->setParent(root);
    shoppingCartView()->show();
    layoutShoppingCartView();
    initProductTypeView();
    initProductView();
}

void VQNMainController::initMenuUIActions()
{
    // The top menu bar's and the mode bar's buttons lead to the function
    // menu, the search, the no-code product and the messages; until those
    // land a tap is recorded.
    QPointer<VQNMainController> self(this);
    const auto follow = [self](const VQNMenuViewModel::ButtonStream& stream, const QString& name) {
        stream->subscribe(
            [self, name](QObject* const&) {
                if (self)
                    self->record(name);
            },
            self.data());
    };
    follow(menuViewModel->settingSignal, QStringLiteral("menu setting"));
    follow(menuViewModel->searchSignal, QStringLiteral("menu search"));
    follow(menuViewModel->noCodeSignal, QStringLiteral("menu noCode"));
    follow(menuViewModel->messageSignal, QStringLiteral("menu message"));
    follow(menuViewModel->wifiSignal, QStringLiteral("menu wifi"));
    follow(menuViewModel->rechargeSignal, QStringLiteral("menu recharge"));
}

void VQNMainController::initBind()
{
    initMenuUIActions();
    QPointer<VQNMainController> self(this);
    viewModel->modeStatus.observe(
        [self](const std::int64_t& mode) {
            if (!self)
                return;
            self->shoppingCartViewModel->modeStatus.set(mode);
            if (mode != 1)
                self->addMenuExtendViewWithModeStatus(mode);
        },
        this);
    isRefreshProductView.changes()->skip(1)->subscribe(
        [self](const bool&) {
            if (!self)
                return;
            self->refreshPrimaryProductView();
            self->updatePrimaryProductViewConstraints();
        },
        this);
    viewModel->reloadProductByUid.changes()->subscribe(
        [self](const QString& uid) {
            if (self)
                self->record(QStringLiteral("reloadProductByUid %1").arg(uid));
        },
        this);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(
        QString::fromLatin1(MainInterfaceBackgroundColorNotification), nullptr,
        [self](const platform::Notification&) {
            platform::dispatchMain([self] {
                if (self)
                    self->initProductTypeView();
            });
        },
        this);
    center.addObserver(
        kRefreshDataForFetchOrderNotification, nullptr,
        [self](const platform::Notification&) {
            platform::dispatchMain([self] {
                if (self)
                    self->shoppingCartViewModel->refreshFetchCount();
            });
        },
        this);
    noticeStream(QString::fromLatin1(PushReservationDepositControllerNotification), this)
        ->throttle(0.1)
        ->subscribe(
            [self](const bool&) {
                if (self)
                    self->record(QStringLiteral("reservationDeposit"));
            },
            this);
    noticeStream(kRefreshMainProductViewShowNotification, this)
        ->throttle(0.1)
        ->subscribe(
            [self](const bool&) {
                if (self)
                    self->refreshProductViewShow();
            },
            this);
}

void VQNMainController::refreshProductViewShow()
{
    isRefreshProductView.set(true);
}

void VQNMainController::refreshBlurView()
{
    delete blurView.data();
    QPointer<VQNMainController> self(this);
    VQBlurViewControl::addBlurViewInRect(view()->rect(), view(), [self](QWidget* blur) {
        if (self)
            self->blurView = blur;
    });
    if (blurView)
        VQBlurViewControl::layoutBlurView(blurView, view());
}

void VQNMainController::addMenuExtendViewWithModeStatus(std::int64_t modeStatus)
{
    // The mode bar's own behaviour (title, back, purchasing setting) comes
    // with the working-mode screen work; here it is placed and told the mode.
    VQNMenuExtendView* bar = menuExtendView();
    bar->setModeStatus(modeStatus);
    bar->show();
    bar->raise();
    updateMenuExtendViewConstraints();
    record(QStringLiteral("addMenuExtendViewWithModeStatus %1").arg(modeStatus));
}

void VQNMainController::record(const QString& request)
{
    pendingRequests << request;
}

// ---- Layout ----

void VQNMainController::layoutMenuView()
{
    if (menuView_)
        menuView_->setGeometry(0, 0, int(dininglayout::kCartColumnWidth), int(dininglayout::kTopBarHeight));
}

void VQNMainController::layoutShoppingCartView()
{
    if (!shoppingCartView_)
        return;
    const int top = int(dininglayout::kTopBarHeight);
    shoppingCartView_->setGeometry(0, top, int(dininglayout::kCartColumnWidth), view()->height() - top);
}

void VQNMainController::updateMenuExtendViewConstraints()
{
    if (menuExtendView_ && menuExtendView_->isVisible())
        menuExtendView_->setGeometry(0, 0, int(dininglayout::kCartColumnWidth), int(dininglayout::kTopBarHeight));
}

void VQNMainController::layoutProductTypeViewAndProductView()
{
    if (!productTypesCollectionView || !productsCollectionView)
        return;
    const int left = int(dininglayout::kCartColumnWidth);
    const int width = view()->width() - left;
    if (isBeautyEdition())
        productTypesCollectionView->setGeometry(left, int(dininglayout::kTopBarHeight), width,
                                                int(productTypeCollectViewMaxHeight));
    else
        productTypesCollectionView->setGeometry(left, 0, width, int(productsCollectionViewYPos));
    updatePrimaryProductViewConstraints();
}

void VQNMainController::updatePrimaryProductViewConstraints()
{
    if (!productsCollectionView)
        return;
    double top = isBeautyEdition() ? productTypeCollectViewMaxHeight + dininglayout::kTopBarHeight
                                   : productsCollectionViewYPos;
    if (secondLevelTypeTextView)
        top += secondLevelTypeTextViewHeight;
    const int left = int(dininglayout::kCartColumnWidth);
    productsCollectionView->setGeometry(left, int(top), view()->width() - left, view()->height() - int(top));
    if (secondLevelTypeTextView)
        secondLevelTypeTextView->setGeometry(left, int(top - secondLevelTypeTextViewHeight), view()->width() - left,
                                             int(secondLevelTypeTextViewHeight));
}

void VQNMainController::layoutBlurView()
{
    if (blurView)
        VQBlurViewControl::layoutBlurView(blurView, view());
}

double VQNMainController::screenWidth() const
{
    QWidget* root = viewIfLoaded();
    return root ? root->width() : 0;
}
