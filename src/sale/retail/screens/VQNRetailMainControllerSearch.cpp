// The retail screen's roads into the cart: keyword search and its popup, the
// camera scanner, the line-detail popup, the attribute chooser, members and
// coupons, the no-code product and the partner card recharge.
#include "sale/retail/screens/VQNRetailMainController.h"

#include "catalog/VQCaseProductManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductLoader.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "devices/screens/VQNScanController.h"
#include "members/VQMember.h"
#include "members/screens/VQNMemberController.h"
#include "members/screens/VQNMemberSearchController.h"
#include "members/screens/VQNViewCouponController.h"
#include "partners/screens/VQZQVCardRechargeViewController.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/NavigationController.h"
#include "sale/attributes/screens/VQProductAttributeSelectView.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/cart/screens/VQNoCodeProductHost.h"
#include "sale/cart/screens/VQNoCodeProductView.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/cartpanel/screens/VQNRetailShoppingCartView.h"
#include "sale/detail/screens/VQNProductDetailView.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "sale/retail/RetailPrompts.h"
#include "sale/retail/screens/RetailScreenText.h"
#include "sale/retail/VQNRetailMainViewModel.h"
#include "sale/search/VQSearchProductsControl.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QPalette>
#include <QWidget>

#include <optional>
#include <utility>



// ---- Keyword search and the search popup ----

void VQNRetailMainController::searchProduct(const QString& keyword)
{
    dismissSearchProductView();
    if (keyword.isEmpty()) {
        shoppingCartView()->searchViewBecomeFirstResponder();
        return;
    }
    std::shared_ptr<VQObject> match;
    VQSearchProductsControl::searchProductsWithKeywords(
        keyword, [&match](const std::optional<VQSearchProductsControl::Products>&,
                          const std::shared_ptr<VQObject>& result) { match = result; });
    if (const auto product = std::dynamic_pointer_cast<VQProduct>(match)) {
        viewModel->didSelectProductWithProduct(product);
        shoppingCartView()->clearSearchTextField();
    } else if (const auto label = std::dynamic_pointer_cast<VQSummaryItem>(match)) {
        viewModel->tapProductWithSummaryItem(*label);
        shoppingCartView()->clearSearchTextField();
    } else {
        showSearchProductViewWithKeyword(keyword);
    }
}

void VQNRetailMainController::showSearchProductViewWithKeyword(const QString& keyword)
{
    const retailsearch::Loader& loader = searchPopupLoader();
    if (!loader)
        return;
    QPointer<VQNRetailMainController> self(this);
    QWidget* popup = loader(
        keyword, VQProductLoader::getTypes(),
        [self] {
            if (self)
                self->dismissSearchProductView();
        },
        [self](const std::shared_ptr<VQProduct>& product) {
            if (!self)
                return;
            self->dismissSearchProductView();
            if (product)
                self->viewModel->didSelectProductWithProduct(product);
            self->shoppingCartView()->clearSearchTextField();
        });
    if (!popup)
        return;
    VQBlurViewControl::addRealTimeBlurViewToView(view());
    foundation::addSubViewInCenter(view(), popup);
    popup->show();
    popup->raise();
    searchProductView = popup;
}

void VQNRetailMainController::dismissSearchProductView()
{
    if (!searchProductView)
        return;
    foundation::removeView(view(), searchProductView);
    searchProductView.clear();
}

// ---- Camera scanner ----

VQNScanController* VQNRetailMainController::scanController()
{
    if (!scanController_) {
        auto* scanner = new VQNScanController(this);
        QPointer<VQNRetailMainController> self(this);
        scanner->cancelBlock = [self] {
            if (self)
                self->quitSearch();
        };
        // Only hidden: the same scanner comes back next time.
        scanner->popupSearchControllerBlock = [self] {
            if (self)
                self->dismissScanController();
        };
        scanner->selectProductBlock = [self](const ProductPtr& product) {
            if (self)
                self->viewModel->actualTapProduct(product);
        };
        scanner->selectSummaryItemBlock = [self](const VQSummaryItem& summaryItem) {
            if (self)
                self->viewModel->tapProductWithSummaryItem(summaryItem);
        };
        scanner->searchProductsBlock = [self](const QString& code) {
            if (!self)
                return;
            self->quitSearch();
            self->showSearchProductViewWithKeyword(code);
        };
        scanner->alertViewForScanControllerBlock = [](const QString&) {
            platform::Prompts::shared().toast(QString(), retailText("搜索不到"), platform::Prompts::ToastStyle::Info, 2.0);
        };
        scanController_ = scanner;
    }
    return scanController_;
}

void VQNRetailMainController::popupScanController()
{
    VQNScanController* scanner = scanController();
    addChildViewController(scanner);
    QWidget* root = view();
    QWidget* scanView = scanner->view();
    scanView->setParent(root);
    scanView->setGeometry(kSidePanelX, 0, std::max(0, root->width() - kSidePanelX), root->height());
    scanView->show();
    scanView->raise();
}

void VQNRetailMainController::dismissScanController()
{
    if (!scanController_)
        return;
    if (QWidget* scanView = scanController_->viewIfLoaded())
        scanView->hide();
    scanController_->removeFromParentViewController();
}

void VQNRetailMainController::quitSearch()
{
    dismissScanController();
    if (scanController_)
        scanController_->deleteLater();
    scanController_.clear();
}

// ---- Line detail ----

void VQNRetailMainController::popupProductDetailViewWithNItem(const std::shared_ptr<VQNItem>& item,
                                                              std::int64_t productDetailEntranceType)
{
    QWidget* root = view();
    auto* dim = new QWidget(root);
    dim->setObjectName(QStringLiteral("productDetailDimView"));
    dim->setAutoFillBackground(true);
    QPalette palette = dim->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 128));
    dim->setPalette(palette);
    dim->setGeometry(root->rect());
    dim->show();

    auto* popup = new VQNProductDetailView(root);
    popup->modeStatus = viewModel->modeStatus.get();
    const auto engine = viewModel->orderManager.get();
    popup->initViewWithNItem(item, engine, productDetailEntranceType);
    popup->setGeometry(kSidePanelX, 0, std::max(0, root->width() - kSidePanelX), root->height());
    popup->show();
    popup->raise();
    productDetailView = popup;

    // The checks go by the order as it was when the popup opened.
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    QPointer<VQNRetailMainController> self(this);
    QPointer<QWidget> dimLayer(dim);
    popup->okBlock = [self, dimLayer, order](const std::shared_ptr<VQNItem>& edited, std::int64_t, bool manualDiscount) {
        if (!self)
            return;
        self->closeProductDetailView(dimLayer);
        if (edited)
            self->productDetailConfirmed(edited, manualDiscount, order);
    };
    popup->cancelBlock = [self, dimLayer] {
        if (self)
            self->closeProductDetailView(dimLayer);
    };
}

void VQNRetailMainController::closeProductDetailView(QWidget* dimLayer)
{
    if (dimLayer) {
        dimLayer->hide();
        dimLayer->deleteLater();
    }
    if (productDetailView) {
        productDetailView->hide();
        productDetailView->deleteLater();
    }
    productDetailView.clear();
}

void VQNRetailMainController::productDetailConfirmed(const std::shared_ptr<VQNItem>& item, bool isManualDiscount,
                                                     const std::shared_ptr<VQOrder>& order)
{
    // Only the real change is checked: a remark-only edit asks for nothing
    // more, raising a line by 5 asks for 5.
    const double extra = item->quantity - item->originalQuantity;
    const ProductPtr product = item->product;
    if (product && product->isCaseProduct) {
        if (VQCaseProductManager::caseProductCanBuy(product->uid, order.get(), extra))
            viewModel->modifyItemFromProductDetailView(*item, isManualDiscount);
        else
            retailprompts::refuse(retailText("购买数量不能超过最大库存"));
        return;
    }
    QPointer<VQNRetailMainController> self(this);
    viewModel->verifyCanBuyProduct(product, extra, [self, item, isManualDiscount, order](bool canBuy) {
        if (self && canBuy)
            self->viewModel->modifyItemFromProductDetailView(*item, isManualDiscount);
        if (order)
            VQPackAndUnpackControl::processOfflineUnpackWithOrders({order});
    });
}

// ---- Attribute chooser ----

void VQNRetailMainController::popupProductAttributeSelectView(const ProductPtr& product)
{
    auto* chooser = VQViewManager::loadViewOfClass<VQProductAttributeSelectView>();
    if (!chooser)
        return;
    chooser->product = product;
    QPointer<VQNRetailMainController> self(this);
    QPointer<VQProductAttributeSelectView> guard(chooser);
    chooser->completionBlock = [self, guard](std::shared_ptr<VQSummaryItem> request) {
        if (!self)
            return;
        foundation::removeView(self->view(), guard);
        if (request)
            self->viewModel->addItemForProduct(*request);
    };
    chooser->initData();
    chooser->initRemarks();
    VQBlurViewControl::addRealTimeBlurViewToView(view());
    foundation::addSubViewInCenter(view(), chooser);
    chooser->show();
    chooser->raise();
}

// ---- Members and coupons ----

void VQNRetailMainController::refreshMemberDataIntoOrder(const std::shared_ptr<VQMember>& member,
                                                         const ShoppingCards& shoppingCards,
                                                         const Coupons& promotionCoupons,
                                                         const PassProducts& customerPassProducts)
{
    VQNItemAssist::refreshPassProductWithMember(member.get(), customerPassProducts);
    shoppingCartViewModel->processMember(member, shoppingCards);
    shoppingCartViewModel->refreshPromotionCoupons(promotionCoupons);
}

void VQNRetailMainController::pushMemberSearchController()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* search = new VQNMemberSearchController;
    search->backToClass = &VQNRetailMainController::staticMetaObject;
    QPointer<VQNRetailMainController> self(this);
    search->refreshMemberDataIntoOrderBlock = [self](const std::shared_ptr<VQMember>& member, const ShoppingCards& cards,
                                                     const Coupons& coupons, const PassProducts& passes) {
        if (!self)
            return;
        self->refreshMemberDataIntoOrder(member, cards, coupons, passes);
        self->viewModel->refreshMember();
    };
    navigation->pushViewController(search, true);
}

void VQNRetailMainController::pushMemberController()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* detail = new VQNMemberController;
    detail->member = shoppingCartViewModel->member.get();
    detail->isOrderMember = true;
    QPointer<VQNRetailMainController> self(this);
    detail->refreshMemberDataIntoOrderBlock = [self](const std::shared_ptr<VQMember>& member, const ShoppingCards& cards,
                                                     const Coupons& coupons, const PassProducts& passes) {
        if (!self)
            return;
        self->refreshMemberDataIntoOrder(member, cards, coupons, passes);
        self->viewModel->refreshMember();
    };
    detail->refreshMemberDataBlock = [self](const ShoppingCards& cards, const Coupons& coupons,
                                            const PassProducts& passes) {
        if (!self)
            return;
        const auto engine = self->viewModel->orderManager.get();
        const auto member = engine ? engine->getMember() : nullptr;
        if (member)
            self->refreshMemberDataIntoOrder(member, cards, coupons, passes);
    };
    navigation->pushViewController(detail, true);
}

void VQNRetailMainController::pushViewCouponController(const Coupons& coupons)
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* screen = new VQNViewCouponController;
    screen->member = shoppingCartViewModel->member.get();
    screen->coupons = coupons;
    QPointer<VQNRetailMainController> self(this);
    screen->validateCouponBlock = [self](const std::shared_ptr<VQNLocalCoupon>&) {
        if (self)
            self->refreshComputePromotion();
    };
    screen->useCouponBlock = [self](const std::shared_ptr<VQNLocalCoupon>&) {
        if (!self)
            return;
        self->refreshComputePromotion();
        if (platform::ui::NavigationController* nav = self->navigationController())
            nav->popViewController(true);
    };
    navigation->pushViewController(screen, true);
}

// ---- No-code product and partner recharge ----

VQNoCodeProductView* VQNRetailMainController::noCodeProductView() const
{
    return noCodeHost_ ? noCodeHost_->noCodeProductView() : nullptr;
}

void VQNRetailMainController::addNoCodeProduct()
{
    if (!noCodeHost_) {
        QPointer<VQNRetailMainController> self(this);
        noCodeHost_ = new VQNoCodeProductHost(
            view(), VQNoCodeProductHost::InputRule::Retail,
            [self](VQSummaryItem& request) {
                if (self)
                    self->viewModel->addItemForProduct(request);
            },
            this);
    }
    // The right check and the price popup; each OK makes a product of its own.
    noCodeHost_->showNoCodeProductView();
}

void VQNRetailMainController::popZqvRecharge()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(new VQZQVCardRechargeViewController, true);
}
