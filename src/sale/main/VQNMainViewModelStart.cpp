// The start of the dining view model: first load, the product-refresh
// stream, the bindings with the cart panel and the notices it follows.
#include "sale/main/VQNMainViewModel.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQNTradeVersionControl.h"
#include "account/VQWipeData.h"
#include "catalog/CatalogNotices.h"
#include "catalog/VQProductLoader.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/main/VQCustomerPointExchangeProductUIManager.h"
#include "sale/retail/MainScreenChecks.h"
#include "sync/SyncNotices.h"

#include <QPointer>

namespace {

// Posted by the settings pages and the account page after a manual sync.
const QString kChangeSecondLevelProductTypeNotification = QStringLiteral("ChangeSecondLevelProductTypeNotification");
const QString kSwitchToDefaultImmersedModeNotification = QStringLiteral("SwitchToDefaultImmersedModeNotification");
const QString kOperationSyncDataNotification = QStringLiteral("NC_OperationSyncData");

} // namespace

void VQNMainViewModel::initViewModel()
{
    initData();
    VQWipeData::startNetServices();
}

void VQNMainViewModel::initData()
{
    categoryType = VQNTradeVersionControl::isArtTrainVersion() ? 3 : -1;
    lastSelectedTypeIndex = kNotFound;
    refreshProductViewSubject = platform::ValueStream<bool>::create();
    // Of a burst only the last request passes; a whole reload asked within
    // the burst is kept even when a lighter request comes after it.
    refreshProductViewSubject->subscribe(
        [this](const bool& whole) {
            if (whole)
                wholeRefreshPending_ = true;
        },
        this);
    refreshProductViewSubject->throttle(0.5)->subscribe(
        [this](const bool&) {
            const bool whole = wholeRefreshPending_;
            wholeRefreshPending_ = false;
            handleRefreshProductViews(whole);
        },
        this);
    refreshData();
    refreshProductTypeSelected();
}

void VQNMainViewModel::handleRefreshProductViews(bool whole)
{
    VQProductLoader::clear();
    VQProductLoader::loadProductLoader();
    if (whole) {
        refreshData();
        refreshProductTypeSelected();
        return;
    }
    if (selectedTypeIndex.get() == kNotFound) {
        refreshProductTypeSelected();
        return;
    }
    if (selectProductTypeBlock)
        selectProductTypeBlock(selectedTypeIndex.get());
}

void VQNMainViewModel::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    if (shoppingCartViewModel) {
        auto* cart = shoppingCartViewModel.data();
        modeStatus.observe([cart](const std::int64_t& mode) { cart->modeStatus.set(mode); }, cart);
        orderManager.observe([cart](const std::shared_ptr<VQOrderManager>& engine) { cart->orderManager.set(engine); },
                             cart);
        member.observe([cart](const std::shared_ptr<VQMember>& value) { cart->member.set(value); }, cart);
        cart->isRefreshProductView.observe([this](const bool& value) { isRefreshProductView.set(value); }, this);
    }

    QPointer<VQNMainViewModel> self(this);
    syncThrottle_ = std::make_unique<mainscreen::SyncNoticeThrottle>(
        0.1, [self](const platform::Notification& notice) {
            if (self)
                self->syncNotification(notice);
        },
        this);

    // Notices may come from any thread; their handling calls the screen's outlets.
    auto onMain = [this, self](const QString& name, std::function<void(VQNMainViewModel&, const platform::Notification&)> act) {
        noticeTokens_.append(platform::NotificationCenter::defaultCenter().addObserver(
            name, nullptr, [self, act](const platform::Notification& notice) {
                platform::dispatchMain([self, act, notice] {
                    if (self)
                        act(*self, notice);
                });
            }));
    };
    onMain(UpdateProductStockNotification,
           [](VQNMainViewModel& vm, const platform::Notification& notice) { vm.updateProductStock(notice); });
    onMain(kChangeSecondLevelProductTypeNotification,
           [](VQNMainViewModel& vm, const platform::Notification&) { vm.refreshProductViews(true); });
    onMain(kSwitchToDefaultImmersedModeNotification, [](VQNMainViewModel& vm, const platform::Notification&) {
        if (vm.switchToDefaultImmersedBlock)
            vm.switchToDefaultImmersedBlock();
    });
    onMain(kOperationSyncDataNotification, [](VQNMainViewModel& vm, const platform::Notification&) {
        vm.refreshData();
        vm.refreshProductTypeSelected();
    });
    onMain(QString::fromLatin1(ChangeLanguageNotification),
           [](VQNMainViewModel& vm, const platform::Notification&) { vm.refreshProductViews(true); });
}

void VQNMainViewModel::syncNotification(const platform::Notification& notification)
{
    if (notification.userInfo.isEmpty())
        return;
    const std::int64_t type = notification.userInfo.value(SyncTypeKey).toLongLong();
    switch (type) {
    case 10:
    case 11:
    case 15:
    case 2041:
        refreshProductViews(false);
        return;
    case 20:
    case 21:
    case 22:
    case 101:
    case 210:
    case 2024:
        refreshProductViews(true);
        return;
    case mainscreen::kCashierSyncType: {
        // A changed cashier record (its back-office flag, say) applies at once.
        const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
        if (!cashier)
            return;
        if (std::shared_ptr<VQCashier> fresh = VQCashierDao::findByCode(cashier->code))
            VQAppContext::setCashier(fresh);
        return;
    }
    case 1024:
        refreshProductViews(notification.userInfo.value(IsWholeRefreshKey).toBool());
        return;
    default:
        return;
    }
}

void VQNMainViewModel::updateProductStock(const platform::Notification&)
{
    refreshProductViews(false);
}

void VQNMainViewModel::refreshData()
{
    fetchAllProducts();
    loadProductTypeData();
}

void VQNMainViewModel::fetchAllProducts() {}

bool VQNMainViewModel::isOrderComplete() const
{
    const auto engine = orderManager.get();
    return !engine || !engine->hasItem();
}

void VQNMainViewModel::refreshMember()
{
    const auto engine = orderManager.get();
    // The order's current lines as the point-exchange check takes them.
    QList<std::shared_ptr<VQSummaryItem>> lines;
    if (engine) {
        for (const std::shared_ptr<VQItem>& item : engine->resItems()) {
            auto line = std::make_shared<VQSummaryItem>();
            line->productUid = item->productUid;
            line->product = item->product();
            line->quantity = item->quantity;
            line->sellPrice = item->productSellingPrice;
            lines.append(line);
        }
    }
    QPointer<VQNMainViewModel> self(this);
    VQCustomerPointExchangeProductUIManager::verifyPopupCustomerPointExchangeProductUIWithSummaryItems(
        lines, engine, [self](bool) {
            if (self)
                self->refreshComputePromotion();
        });
}
