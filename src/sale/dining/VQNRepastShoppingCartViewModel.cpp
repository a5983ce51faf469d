// The dining cart view model: start-up, layout per mode, the refresh cycle,
// clearing and the full reset.
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include "catalog/VQCurrentProductManager.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQNConfigControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "passes/VQPassProductManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "restaurant/VQNHangOrderManager.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastCartPendingServices.h"

#include <QPointer>

#include <utility>

namespace repastcartviewmodel_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

} // namespace repastcartviewmodel_detail


VQNRepastShoppingCartViewModel::VQNRepastShoppingCartViewModel(QObject* parent)
    : QObject(parent)
    , pendingServices(std::make_shared<VQNRepastCartPendingServices>())
{
}

VQNRepastShoppingCartViewModel::~VQNRepastShoppingCartViewModel()
{
    if (hangOrderManager_)
        hangOrderManager_->shoppingCartViewModel = nullptr;
}

bool VQNRepastShoppingCartViewModel::isSaleMode() const
{
    return mode() == 1 || mode() == 2 || mode() == 9;
}

bool VQNRepastShoppingCartViewModel::isNoSaleListMode() const
{
    switch (mode()) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

// ---- Wiring ----

void VQNRepastShoppingCartViewModel::setShoppingCartManager(std::shared_ptr<VQNShoppingCartManager> manager)
{
    shoppingCartManager_ = std::move(manager);
    if (!shoppingCartManager_)
        return;
    // The screen's one-way binding: every pulse of the controller is repeated here.
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    shoppingCartManager_->refreshTableStatusStream()->subscribe(
        [self](const bool& value) {
            if (self)
                self->refreshTableStatus.set(value);
        },
        this);
}

void VQNRepastShoppingCartViewModel::initData()
{
    if (bound_)
        return;
    initBind();
    localization();
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(ChangeLanguageNotification), nullptr,
        [self](const platform::Notification&) {
            if (!self)
                return;
            self->localization();
            self->refreshModeData();
            self->refreshTableStatus.set(true);
        },
        this);
}

void VQNRepastShoppingCartViewModel::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    // Made first, so that the layout the mode observer runs at once finds it.
    hangOrderManager_ = std::make_shared<VQNHangOrderManager>();
    hangOrderManager_->shoppingCartViewModel = this;
    modeDataList = std::make_shared<VQModeDataList>();
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    if (const auto manager = shoppingCartManager_) {
        manager->setModeDataList(modeDataList);
        VQNShoppingCartManager::followViewModel(manager, *this);
        manager->setUpdateMemberBlock([self](std::shared_ptr<VQMember> chosen, std::shared_ptr<VQObject>) {
            if (!self)
                return;
            self->updateMember(chosen);
            self->refreshPromotionCoupons(std::nullopt);
        });
    }
    // The current mode at once, then each new one; re-assigning the current mode rebuilds nothing.
    modeStatus.observeDistinct(
        [self](const std::int64_t&) {
            if (!self)
                return;
            self->refreshModeData();
            self->refreshFetchCount();
        },
        this);
    refreshTableStatus.observeThrottled(
        0.1,
        [self](const bool&) {
            if (self)
                self->runRefreshCycle();
        },
        this);
}

std::shared_ptr<platform::ValueStream<bool>> VQNRepastShoppingCartViewModel::tableReloadRequests()
{
    if (!reloadRequests_) {
        // The first value is the one current at binding; NO asks for nothing.
        auto yes = platform::ValueStream<bool>::create();
        refreshTableStatus.changes()->subscribe(
            [yes](const bool& value) {
                if (value)
                    yes->send(value);
            },
            this);
        reloadRequests_ = yes->throttle(0.1);
    }
    return reloadRequests_;
}

void VQNRepastShoppingCartViewModel::runRefreshCycle()
{
    updateBottomUI();
    refreshTaxFeeAndServiceFeeUI();
    const auto engine = orderManager.get();
    hangOrderControlViewHidden.set(true);
    fetchOrderControlViewHidden.set(true);
    if (engine && engine->hasItem() && mode() == 9) {
        fetchOrderControlViewHidden.set(false);
        return;
    }
    processFetchOrderControlViewHidden();
}

void VQNRepastShoppingCartViewModel::localization()
{
    chooseMemberText.set(repastcartviewmodel_detail::tr("点击选择会员"));
    fullRecoveryButtonForAuditStockTitle.set(repastcartviewmodel_detail::tr("全部恢复"));
    printlabelForFlowInView.set(repastcartviewmodel_detail::tr("打印标签"));
}

// ---- Layout ----

void VQNRepastShoppingCartViewModel::refreshModeData()
{
    const std::int64_t deviceMode = VQAppContext::getClientMode();
    if (hangOrderManager_)
        hangOrderManager_->addOrderStatus = false;
    hideAllModeView();
    QString fetchTitle = repastcartviewmodel_detail::tr("清空");
    bool noSaleHeight = false;
    switch (mode()) {
    case 1:
        refreshSale();
        fetchTitle = repastcartviewmodel_detail::tr("取单");
        clearForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("清空"));
        hangOrderForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("挂单"));
        receiptButtonTitle.set(deviceMode == 0 || deviceMode == 1 ? repastcartviewmodel_detail::tr("收银") : repastcartviewmodel_detail::tr("下单"));
        break;
    case 2:
        refreshSale();
        clearForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("清空"));
        hangOrderForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("挂单"));
        receiptButtonTitle.set(repastcartviewmodel_detail::tr("退货"));
        break;
    case 9:
        if (hangOrderManager_)
            hangOrderManager_->addOrderStatus = true;
        refreshSale();
        clearForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("退出追加"));
        hangOrderForHangOrderButtonTitle.set(repastcartviewmodel_detail::tr("追加"));
        receiptButtonTitle.set(repastcartviewmodel_detail::tr("追加"));
        break;
    case 3:
        refreshCountStock();
        noSaleViewHeight.set(120);
        noSaleHeight = true;
        break;
    case 4:
        refreshFlowIn();
        noSaleViewHeight.set(160);
        noSaleHeight = true;
        break;
    case 6:
        refreshAuditStock();
        noSaleViewHeight.set(120);
        noSaleHeight = true;
        break;
    case 7:
        refreshBooking();
        noSaleViewHeight.set(160);
        noSaleHeight = true;
        break;
    case 8:
        refreshDiscard();
        noSaleViewHeight.set(120);
        noSaleHeight = true;
        break;
    case 10:
        refreshPurchasing();
        noSaleViewHeight.set(160);
        noSaleHeight = true;
        break;
    default: // 5 and unknown modes: every area stays hidden
        break;
    }
    if (noSaleHeight)
        tableViewHeight.set(placeViewHeight.get() - noSaleViewHeight.get());
    hangOrderControlViewHidden.set(true);
    fetchOrderControlViewHidden.set(false);
    fetchOrderButtonTitle.set(fetchTitle);
    refreshFetchOrderButtonTextColor();
    refreshTableStatus.set(true);
}

void VQNRepastShoppingCartViewModel::hideAllModeView()
{
    saleViewHidden.set(true);
    bottomViewForNOSaleModeHidden.set(true);
    flowInViewHidden.set(true);
    purchasingViewHidden.set(true);
    bookingViewHidden.set(true);
    auditStockViewHidden.set(true);
    countStockViewHidden.set(true);
    discardViewHidden.set(true);
}

void VQNRepastShoppingCartViewModel::refreshNOSaleMode()
{
    bottomViewForNOSaleModeHidden.set(false);
}

void VQNRepastShoppingCartViewModel::refreshFetchOrderButtonTextColor()
{
    fetchOrderButtonTextColor.set(isSaleMode() ? VQNConfigControl::mainColor() : QColor::fromRgbF(0.6f, 0.6f, 0.6f, 1.0f));
}

void VQNRepastShoppingCartViewModel::refreshTaxFeeAndServiceFeeUI()
{
    double height = noSaleViewHeight.get();
    if (isSaleMode()) {
        const auto engine = orderManager.get();
        const bool fee = engine && (!engine->fetchTaxFee().isZero() || !engine->fetchServiceFee().isZero());
        height = fee ? 270 : 230;
        taxFeeAndServiceFeeViewHidden.set(!fee);
    }
    saleViewHeight.set(height);
    tableViewHeight.set(placeViewHeight.get() - height);
}

void VQNRepastShoppingCartViewModel::processFetchOrderControlViewHidden()
{
    hangOrderControlViewHidden.set(true);
    fetchOrderControlViewHidden.set(true);
    const auto engine = orderManager.get();
    if (engine && engine->hasItem())
        hangOrderControlViewHidden.set(false);
    else
        fetchOrderControlViewHidden.set(false);
}

// ---- Clearing and reset ----

void VQNRepastShoppingCartViewModel::clearForSale()
{
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    platform::Prompts::shared().alert({QString(), repastcartviewmodel_detail::tr("是否清空列表"), {{repastcartviewmodel_detail::tr("取消")}, {repastcartviewmodel_detail::tr("确定")}}}, [self](int index) {
        if (self && index == 1)
            self->clearOrder();
    });
}

void VQNRepastShoppingCartViewModel::clearForSaleWithAuth()
{
    QPointer<VQNRepastShoppingCartViewModel> self(this);
    guardReduce([self] {
        if (self)
            self->clearForSale();
    });
}

void VQNRepastShoppingCartViewModel::clearOrder()
{
    reservationDeposit.set(nullptr);
    orderNotice.set(nullptr);
    VQCurrentProductManager::clearCurrentPriceProductInfo();
    if (hangOrderManager_) {
        hangOrderManager_->hangOrderList.reset();
        hangOrderManager_->fetchFromHangOrderStatus = false;
    }
    const auto engine = orderManager.get();
    if (engine) {
        engine->payFlag = 0;
        engine->paymentInfo = QString();
        engine->setOrderNO(QString());
        engine->closeMemberDiscount = false;
    }
    setFetchFromHangOrderStatus(false);
    if (engine)
        engine->clearItems();
    refreshTableStatus.set(true);
    refreshSale();
    if (engine) {
        engine->isRefund = mode() == 2;
        engine->processCustomerPointExchangeProductData();
    }
    VQPromotionCouponHelper::clearPromotionCoupons();
    refreshSelectCoupon();
}

void VQNRepastShoppingCartViewModel::resetShoppingCart()
{
    clearHangOrderDataForSale();
    modeStatus.set(1);
    clearOrder();
    VQPromotionCouponHelper::clearPromotionCoupons();
    VQCurrentProductManager::clearCurrentPriceProductInfo();
    clearGuider();
    resetOtherData();
    refreshPromotionCoupons(std::nullopt);
    clearMemberData();
    // The coupons were refreshed while the member was still attached: grey them now it is gone.
    refreshPromotionCoupons(std::nullopt);
    resetManagerData();
    platform::UserDefaults::standard().set(QStringLiteral("ResetOrderDataAfterOrderCompleted"), QStringLiteral("1"));
}

void VQNRepastShoppingCartViewModel::hangOrderSuccess()
{
    resetShoppingCart();
    if (resetToSaleModeBlock)
        resetToSaleModeBlock();
}

void VQNRepastShoppingCartViewModel::clearMemberData()
{
    member.set(nullptr);
    VQPassProductManager::setAvailableCustomerPassProductList({});
    VQPassProductManager::setBuyPassProductMap({});
    processMember(nullptr, std::nullopt);
}

void VQNRepastShoppingCartViewModel::resetManagerData()
{
    if (const auto engine = orderManager.get())
        engine->resetManagerData();
}

void VQNRepastShoppingCartViewModel::clearGuider()
{
    VQOrderManager::clearGuider();
}

void VQNRepastShoppingCartViewModel::clearShoppingCart()
{
    if (shoppingCartManager_)
        shoppingCartManager_->clearShoppingCartWithCompletionBlock([](bool) {});
}

bool VQNRepastShoppingCartViewModel::isFetchFromHangOrderStatus() const
{
    return hangOrderManager_ && hangOrderManager_->fetchFromHangOrderStatus;
}

void VQNRepastShoppingCartViewModel::setFetchFromHangOrderStatus(bool value)
{
    if (hangOrderManager_)
        hangOrderManager_->fetchFromHangOrderStatus = value;
}
