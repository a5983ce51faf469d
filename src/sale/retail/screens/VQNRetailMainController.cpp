#include "sale/retail/screens/VQNRetailMainController.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "core/screens/VQViewManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/GestureRecognizer.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/NibLoading.h"
#include "printing/VQPrintManager.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cart/screens/VQNoCodeProductHost.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartView.h"
#include "sale/grid/ProductImageCache.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/menu/VQNMenuViewModel.h"
#include "sale/menu/screens/VQNMenuExtendView.h"
#include "sale/menu/screens/VQNMenuView.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sale/retail/RetailPrompts.h"
#include "sale/retail/screens/RetailScreenText.h"
#include "sale/retail/VQNRetailMainViewModel.h"
#include "sale/search/screens/VQNSearchProduct.h"
#include "stock/VQFlowIn.h"
#include "stock/VQModeDatasHelper.h"
#include "stock/screens/VQPurchasingView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <variant>

namespace {



// The screen's root view: every size change is a layout pass of the screen.
class RetailMainRootView : public QWidget {
public:
    explicit RetailMainRootView(std::function<void()> layout)
        : layout_(std::move(layout))
    {
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (layout_)
            layout_();
    }

private:
    std::function<void()> layout_;
};

void setBackground(QWidget* view, const QColor& colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

QString modeTitle(std::int64_t mode)
{
    switch (mode) {
    case 2:
        return retailText("退货");
    case 3:
        return retailText("盘点");
    case 4:
        return retailText("调货");
    case 5:
        return retailText("配送请求");
    case 6:
        return retailText("估清");
    case 7:
        return retailText("订货");
    case 8:
        return retailText("报损");
    case 10:
        return retailText("进货");
    default:
        return QString();
    }
}

// The product search popup of the sale screens by default.
retailsearch::Loader& loaderSlot()
{
    static retailsearch::Loader loader = [](const QString& keyword, const std::optional<retailsearch::Types>& types,
                                            retailsearch::CancelBlock cancel, retailsearch::OkBlock ok) -> QWidget* {
        auto* popup = VQViewManager::loadViewOfClass<VQNSearchProduct>();
        if (popup)
            popup->initWithKeyword(keyword, types.value_or(retailsearch::Types{}), std::move(cancel), std::move(ok));
        return popup;
    };
    return loader;
}

} // namespace

VQNRetailMainController::VQNRetailMainController(QObject* parent)
    : VQViewController(parent)
{
}

VQNRetailMainController::~VQNRetailMainController()
{
    // Kept between two openings of the purchasing panel, outside any parent.
    if (backBackView_ && !backBackView_->parent())
        delete backBackView_;
    // The engine may outlive the screen (a pay screen holds it): its
    // question must not reach a screen that is gone.
    if (viewModel) {
        if (const auto engine = viewModel->orderManager.get())
            engine->setPopNoticeUsePassProductBlock(nullptr);
    }
}

void VQNRetailMainController::setSearchPopupLoader(retailsearch::Loader loader)
{
    loaderSlot() = std::move(loader);
}

const retailsearch::Loader& VQNRetailMainController::searchPopupLoader()
{
    return loaderSlot();
}

void VQNRetailMainController::loadView()
{
    QPointer<VQNRetailMainController> self(this);
    auto* root = new RetailMainRootView([self] {
        if (self)
            self->viewDidLayoutSubviews();
    });
    root->setObjectName(QStringLiteral("VQNRetailMainView"));
    root->resize(1024, 768);
    auto* top = new QWidget(root);
    top->setObjectName(QStringLiteral("navigationView"));
    setBackground(top, VQNConfigControl::mainColor());
    navigationView = top;
    setView(root);
}

void VQNRetailMainController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    initData();
    initUI();
    initBind();
}

// ---- Start-up ----

void VQNRetailMainController::initData()
{
    QPointer<VQNRetailMainController> self(this);
    auto engine = std::make_shared<VQOrderManager>();
    engine->setPopNoticeUsePassProductBlock([self](std::function<void(bool)> reply) {
        if (self)
            self->popupNoticeUsePassProduct(std::move(reply));
        else if (reply)
            reply(false);
    });

    shoppingCartManager = std::make_shared<VQNShoppingCartManager>();
    shoppingCartManager->setPopupModifyStockControllerBlock([self](const VQModeDataEntry& entry) {
        if (self)
            self->popupEditQuantityViewForNoSaleMode(VQModeDatasHelper::productUidOfEntry(entry));
    });

    shoppingCartViewModel = std::make_shared<VQNRetailShoppingCartViewModel>();
    shoppingCartViewModel->modeStatus.set(1);
    // Also binds the panel's redraw pulse to the cart controller's.
    shoppingCartViewModel->setShoppingCartManager(shoppingCartManager);

    auto* model = new VQNRetailMainViewModel(this);
    viewModel = model;
    model->switchModeWithModeStatus(1);
    model->orderManager.set(engine);
    model->initViewModel();
    model->shoppingCartViewModel = shoppingCartViewModel.get();
    model->shoppingCartManager = shoppingCartManager;
    model->initBind();

    model->popupModifyStockControllerBlock = [self](const ProductPtr& product) {
        if (self && product)
            self->popupEditQuantityViewForNoSaleMode(product->uid);
    };
    model->popupProductAttributeSelectViewBlock = [self](const ProductPtr& product) {
        if (self)
            self->popupProductAttributeSelectView(product);
    };
    model->showCurrentCashierBlock = [self] {
        if (self)
            self->showCurrentCashierView();
    };

    menuViewModel = new VQNMenuViewModel(this);
    initCartPanelBlocks();
}

void VQNRetailMainController::initCartPanelBlocks()
{
    QPointer<VQNRetailMainController> self(this);
    VQNRetailShoppingCartViewModel& cart = *shoppingCartViewModel;
    cart.resetToSaleModeBlock = [self] {
        if (self)
            self->resetToSaleMode();
    };
    cart.popupStorelSelectionViewBlock = [self](const QList<std::shared_ptr<VQNStore>>& stores,
                                                std::function<void(const std::shared_ptr<VQNStore>&)>) {
        if (self)
            self->recordRequest(QStringLiteral("popupGeneralSelectionView %1").arg(stores.size()));
    };
    cart.popupRemarksBlock = [self](std::int64_t mode, const QString&, std::function<void(const QString&, bool)>) {
        if (self)
            self->recordRequest(QStringLiteral("processRemarksForNoSaleSumit %1").arg(mode));
    };
    cart.didSelectRowForSaleBlock = [self](const std::shared_ptr<VQItem>& item) {
        if (!self || !item)
            return;
        if (auto copy = VQNItemAssist::getNItemWithItem(*item))
            self->popupProductDetailViewWithNItem(copy, 1);
    };
    cart.pushMemberSearchControllerBlock = [self] {
        if (self)
            self->pushMemberSearchController();
    };
    cart.pushMemberControllerBlock = [self] {
        if (self)
            self->pushMemberController();
    };
    cart.pushPayControllerBlock = [self](bool isRefund, const std::shared_ptr<VQOrderManager>& orderManager,
                                         const std::shared_ptr<VQOrderNotice>&) {
        if (self)
            self->pushIntoPayController(isRefund, orderManager);
    };
    cart.popupScanControllerBlock = [self] {
        if (self)
            self->popupScanController();
    };
    cart.searchProductBlock = [self](const QString& keyword) {
        if (self)
            self->searchProduct(keyword);
    };
    cart.pushCouponListController = [self](const Coupons& coupons) {
        if (self)
            self->pushViewCouponController(coupons);
    };
    cart.pushNotificationCenterControllerBlock = [self](const QList<std::shared_ptr<VQNNotificationCenterModel>>& types,
                                                        const std::shared_ptr<VQNNotificationCenterModel>&) {
        if (self)
            self->recordRequest(QStringLiteral("pushNotificationCenterController %1").arg(types.size()));
    };
    cart.messageButtonCenterXBlock = [self](std::function<void(double)> reply) {
        if (self && reply)
            reply(self->menuView()->messageButtonCenterX());
    };
    cart.popupPrintLabelControllerBlock = [self] {
        if (self)
            self->recordRequest(QStringLiteral("popupPurchasingLabelSettingController"));
    };
    // That popup hands its result on by itself; the completion stays uncalled.
    cart.popupInputAdvancePaymentAndRemarksControllerBlock =
        [self](std::function<void(const platform::Decimal&, const QString&)>) {
            if (self)
                self->recordRequest(QStringLiteral("popupPurchasingAdvancePaymentAndRemarksController"));
        };
    cart.selectSupplierBlock = [self](const VQModeDataEntry& row) {
        if (!self)
            return;
        if (const auto* flowIn = std::get_if<std::shared_ptr<VQFlowIn>>(&row); flowIn && *flowIn)
            self->pushSelectSupplierView((*flowIn)->supplierUid);
    };
}

void VQNRetailMainController::initUI()
{
    QPointer<VQNRetailMainController> self(this);
    VQBlurViewControl::addBlurViewInRect(view()->rect(), view(), [self](QWidget* blur) {
        if (self)
            self->blurView = blur;
    });
    menuView()->show();
    shoppingCartView()->show();
    showCurrentCashierView();
    // No toolbar is put over the on-screen keyboard on this platform.
}

void VQNRetailMainController::initBind()
{
    initMenuUIActions();
    QPointer<VQNRetailMainController> self(this);
    viewModel->modeStatus.observe(
        [self](const std::int64_t& mode) {
            if (self)
                self->modeStatusChanged(mode);
        },
        this);
    connect(settingButton(), &QPushButton::clicked, this, &VQNRetailMainController::pushPurchasingView);
}

void VQNRetailMainController::initMenuUIActions()
{
    VQNMenuViewModel* menu = menuViewModel;
    auto handle = [this](std::function<void(VQNRetailMainController*, QObject*)> action) {
        QPointer<VQNRetailMainController> self(this);
        return [self, action = std::move(action)](QObject* const& sender) {
            if (!self)
                return;
            self->resignCustomFirstResponder();
            action(self, sender);
        };
    };
    menu->settingSignal->subscribe(handle([](VQNRetailMainController* s, QObject* o) { s->systemMenu(o); }), this);
    menu->messageSignal->subscribe(handle([](VQNRetailMainController* s, QObject* o) { s->message(o); }), this);
    menu->wifiSignal->subscribe(handle([](VQNRetailMainController* s, QObject* o) { s->wifi(o); }), this);
    menu->noCodeSignal->subscribe(handle([](VQNRetailMainController* s, QObject*) { s->addNoCodeProduct(); }), this);
    menu->rechargeSignal->subscribe(handle([](VQNRetailMainController* s, QObject*) { s->popZqvRecharge(); }), this);
}

void VQNRetailMainController::modeStatusChanged(std::int64_t value)
{
    const auto mode = static_cast<std::int32_t>(value);
    shoppingCartViewModel->modeStatus.set(mode);
    if (mode != 1)
        addMenuExtendViewWithModeStatus(mode);
    settingButton()->setHidden(mode != 10);
    viewDidLayoutSubviews();
}

// ---- Views made on first use ----

VQNMenuView* VQNRetailMainController::menuView()
{
    if (!menuView_) {
        auto* bar = new VQNMenuView(navigationView);
        bar->move(0, 0);
        bar->initViewWithViewModel(menuViewModel);
        menuView_ = bar;
    }
    return menuView_;
}

VQNMenuExtendView* VQNRetailMainController::menuExtendView()
{
    if (!menuExtendView_) {
        // Out of the top bar means hidden: made here, shown only by a mode.
        auto* bar = new VQNMenuExtendView(navigationView);
        bar->hide();
        bar->move(0, 0);
        bar->initMenuExtendView();
        QPointer<VQNRetailMainController> self(this);
        bar->cancelBlock = [self] {
            if (!self || !self->viewModel)
                return;
            self->viewModel->canNextStepWithCompletionBlock([self](bool canNext) {
                if (!self || !canNext)
                    return;
                self->viewModel->switchModeWithModeStatus(1);
                if (self->menuExtendView_)
                    self->menuExtendView_->hide();
            });
        };
        bar->noCodeBlock = [self] {
            if (self)
                self->addNoCodeProduct();
        };
        menuExtendView_ = bar;
    }
    return menuExtendView_;
}

VQNRetailShoppingCartView* VQNRetailMainController::shoppingCartView()
{
    if (!shoppingCartView_) {
        auto* panel = platform::ui::instantiateFromNib<VQNRetailShoppingCartView>();
        panel->setParent(view());
        panel->setGeometry(0, kTopBarHeight, 1024, panel->height());
        shoppingCartViewModel->modeStatus.set(viewModel->modeStatus.get());
        panel->initViewWithViewModel(shoppingCartViewModel);
        shoppingCartView_ = panel;
    }
    return shoppingCartView_;
}

QPushButton* VQNRetailMainController::settingButton()
{
    if (!settingButton_) {
        auto* button = new QPushButton(navigationView);
        button->setObjectName(QStringLiteral("settingButton"));
        button->setIcon(QIcon(QStringLiteral(":/images/setting.png")));
        button->setFlat(true);
        button->resize(40, 40);
        settingButton_ = button;
    }
    return settingButton_;
}

QWidget* VQNRetailMainController::backView()
{
    if (!backView_) {
        backView_ = new QWidget;
        backView_->setObjectName(QStringLiteral("backView"));
        backView_->setAttribute(Qt::WA_NoSystemBackground);
    }
    return backView_;
}

QWidget* VQNRetailMainController::backBackView()
{
    if (!backBackView_) {
        backBackView_ = new QWidget(this->backView());
        backBackView_->setObjectName(QStringLiteral("backBackView"));
        setBackground(backBackView_, QColor(0, 0, 0, static_cast<int>(0.7 * 255)));
    }
    return backBackView_;
}

VQPurchasingView* VQNRetailMainController::purchasingView()
{
    if (!purchasingView_)
        purchasingView_ = new VQPurchasingView;
    return purchasingView_;
}

// ---- Mode bar and current cashier ----

void VQNRetailMainController::addMenuExtendViewWithModeStatus(std::int64_t modeStatus)
{
    VQNMenuExtendView* bar = menuExtendView();
    bar->show();
    bar->raise();
    bar->modeTitleLabel()->setText(modeTitle(modeStatus));
    bar->setModeStatus(modeStatus);
    viewDidLayoutSubviews();
}

void VQNRetailMainController::showCurrentCashierView()
{
    if (VQModeStatusHelper::isSaleMode()) {
        if (!currentCashierView) {
            QWidget* cashier = createCurrentCashierView();
            cashier->setParent(navigationView);
            currentCashierView = cashier;
            viewDidLayoutSubviews();
        }
        currentCashierView->show();
    } else if (currentCashierView) {
        currentCashierView->hide();
    }
}

QWidget* VQNRetailMainController::createCurrentCashierView()
{
    auto* container = new QWidget;
    container->setObjectName(QStringLiteral("currentCashierView"));
    container->resize(kCashierViewWidth, kCashierViewHeight);
    setBackground(container, QColor(QStringLiteral("#CC4B45")));
    auto* icon = new platform::ui::ImageView(container);
    icon->setObjectName(QStringLiteral("cashierIcon"));
    icon->setImage(QPixmap(QStringLiteral(":/images/cashier_icon.png")));
    icon->setGeometry(6, 6, 24, 24);
    auto* name = new QLabel(container);
    name->setObjectName(QStringLiteral("cashierNameLabel"));
    name->setGeometry(36, 8, 48, 20);
    const auto cashier = VQAppContext::getCashier();
    const QString text = cashier ? cashier->name : QString();
    QFont font = name->font();
    font.setPixelSize(16);
    // The name shrinks until it fits the label's width.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > name->width())
        font.setPixelSize(font.pixelSize() - 1);
    name->setFont(font);
    name->setStyleSheet(QStringLiteral("color: white"));
    name->setText(text);
    return container;
}

// ---- Layout ----

void VQNRetailMainController::viewDidLayoutSubviews()
{
    QWidget* root = viewIfLoaded();
    if (!root || !navigationView)
        return;
    const int width = root->width();
    navigationView->setGeometry(0, 0, width, kTopBarHeight);
    if (menuView_)
        menuView_->setGeometry(0, 0, kMenuWidth, kTopBarHeight);
    if (menuExtendView_ && shoppingCartViewModel && shoppingCartViewModel->modeStatus.get() != 1)
        menuExtendView_->setGeometry(0, 0, kMenuWidth, kTopBarHeight);
    if (shoppingCartView_)
        shoppingCartView_->setGeometry(0, kTopBarHeight, width, std::max(0, root->height() - kTopBarHeight));
    if (settingButton_)
        settingButton_->move(width - 10 - settingButton_->width(), (kTopBarHeight - settingButton_->height()) / 2);
    if (currentCashierView)
        currentCashierView->setGeometry(width - kCashierViewWidth, 24, kCashierViewWidth, kTopBarHeight - 24);
    if (backView_ && backView_->parentWidget() == root) {
        backView_->setGeometry(root->rect());
        if (backBackView_)
            backBackView_->setGeometry(backView_->rect());
        if (purchasingView_)
            purchasingView_->setGeometry(width - 300, 0, 300, 120);
    }
    VQBlurViewControl::layoutBlurView(blurView, root);
}

void VQNRetailMainController::viewWillTransitionToSize(const QSize& size)
{
    VQViewController::viewWillTransitionToSize(size);
    if (shoppingCartView_)
        shoppingCartView_->willTransitionToSize(size);
}

void VQNRetailMainController::didReceiveMemoryWarning()
{
    // Never the base's release of the view: the sale stays as it is.
    ProductImageCache::shared().clearMemory();
    // Both on the loader's own queue: the products are read again when next asked.
    VQProductLoader::invalidProductsCache();
    VQProductLoader::loadProductLoader();
}

// ---- Appearing ----

void VQNRetailMainController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void VQNRetailMainController::viewDidAppear(bool animated)
{
    VQViewController::viewDidAppear(animated);
    menuViewModel->updateOrderNoticeNoReadUI();
    shoppingCartViewModel->refreshSelectCoupon();
    refreshComputePromotion();
    menuViewModel->refreshUntreatedMessageCount();
    menuView()->refreshMainColor();
    menuExtendView()->refreshMainColor();
    shoppingCartViewModel->refreshModeData();
    shoppingCartViewModel->refreshTableStatus.set(true);
    refreshMainColor();
    shoppingCartView()->searchViewBecomeFirstResponder();
    if (platform::ui::NavigationController* navigation = navigationController()) {
        if (platform::ui::GestureRecognizer* swipe = navigation->interactivePopGestureRecognizer())
            swipe->setEnabled(false);
    }
}

void VQNRetailMainController::viewWillDisappear(bool animated)
{
    VQViewController::viewWillDisappear(animated);
    if (platform::ui::NavigationController* navigation = navigationController()) {
        if (platform::ui::GestureRecognizer* swipe = navigation->interactivePopGestureRecognizer())
            swipe->setEnabled(true);
    }
}

// ---- Operations of the top bar ----

void VQNRetailMainController::refreshMainColor()
{
    if (navigationView)
        setBackground(navigationView, VQNConfigControl::mainColor());
    shoppingCartViewModel->refreshMainColor();
}

void VQNRetailMainController::refreshComputePromotion()
{
    viewModel->refreshComputePromotion();
    shoppingCartViewModel->refreshTableStatus.set(true);
}

void VQNRetailMainController::resignCustomFirstResponder()
{
    if (shoppingCartView_)
        shoppingCartView_->customResignFirstResponder();
}

void VQNRetailMainController::pushPurchasingView()
{
    QWidget* root = view();
    QWidget* holder = backView();
    holder->setParent(root);
    backBackView()->setParent(holder);
    VQPurchasingView* panel = purchasingView();
    panel->setParent(holder);
    holder->show();
    backBackView()->show();
    panel->show();
    holder->raise();
    QPointer<VQNRetailMainController> self(this);
    panel->closeBlock = [self] {
        if (self)
            self->closePurchasingView();
    };
    panel->refrshBlock = [self](bool on) {
        if (!self)
            return;
        self->shoppingCartViewModel->refreshTableStatus.set(true);
        self->closePurchasingView();
        if (on)
            self->pushSelectSupplierView(0);
        else
            self->shoppingCartViewModel->addDefineSupplier(nullptr);
    };
    viewDidLayoutSubviews();
}

void VQNRetailMainController::closePurchasingView()
{
    // The dim layer is kept for the next time; panel and holder go.
    if (backBackView_) {
        backBackView_->hide();
        backBackView_->setParent(nullptr);
    }
    if (purchasingView_) {
        purchasingView_->hide();
        purchasingView_->deleteLater();
    }
    purchasingView_.clear();
    if (backView_) {
        backView_->hide();
        backView_->deleteLater();
    }
    backView_.clear();
}

void VQNRetailMainController::popupNoticeUsePassProduct(std::function<void(bool use)> reply)
{
    QPointer<VQNRetailMainController> self(this);
    retailprompts::ask(retailText("提醒"), retailText("是否使用次卡商品"), retailText("取消"), {retailText("确定")},
                       [self, reply = std::move(reply)](int index) {
                           const bool use = index == 1;
                           if (reply)
                               reply(use);
                           if (!use || !self || !self->viewModel)
                               return;
                           if (const auto engine = self->viewModel->orderManager.get()) {
                               if (const auto order = engine->getOrder())
                                   engine->updateOrderAmount(*order);
                           }
                           self->shoppingCartViewModel->refreshTableStatus.set(true);
                       });
}

// ---- Function-menu actions ----

void VQNRetailMainController::popupCashbox(QObject*)
{
    VQCashierAuthControl::verifyCashierAuthWithAuthID(cashierauth::kOpenCashDrawer, false,
                                                      [](std::shared_ptr<const VQCashier>) { VQPrintManager::openDrawer(); },
                                                      nullptr);
}

void VQNRetailMainController::discard(QObject*)
{
    viewModel->switchModeWithModeStatus(8);
}

void VQNRetailMainController::refrshTableStatus()
{
    shoppingCartViewModel->refreshTableStatus.set(true);
    popToViewControllerOfClass<VQNRetailMainController>(true);
}

// ---- Requests that other screens will answer ----

void VQNRetailMainController::recordRequest(const QString& request)
{
    pendingRequests << request;
}

void VQNRetailMainController::pushIntoPayController(bool isRefundMode, const std::shared_ptr<VQOrderManager>&)
{
    recordRequest(QStringLiteral("pushIntoPayController %1").arg(isRefundMode ? 1 : 0));
}

void VQNRetailMainController::popupEditQuantityViewForNoSaleMode(std::int64_t productUid)
{
    recordRequest(QStringLiteral("popupEditQuantityViewForNoSaleMode %1").arg(productUid));
}

void VQNRetailMainController::resetToSaleMode()
{
    recordRequest(QStringLiteral("resetToSaleMode"));
}

void VQNRetailMainController::pushSelectSupplierView(std::int64_t supplierUid)
{
    recordRequest(QStringLiteral("pushSelectSupplierView %1").arg(supplierUid));
}

void VQNRetailMainController::systemMenu(QObject*)
{
    recordRequest(QStringLiteral("systemMenu"));
}

void VQNRetailMainController::message(QObject*)
{
    recordRequest(QStringLiteral("message"));
}

void VQNRetailMainController::wifi(QObject*)
{
    recordRequest(QStringLiteral("wifi"));
}
