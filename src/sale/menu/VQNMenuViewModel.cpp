#include "sale/menu/VQNMenuViewModel.h"

#include "api/VQNetworkDetection.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "devices/VQSoundService.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sync/VQSyncDao.h"

#include <QPointer>

namespace menuviewmodel_detail {

// Online orders neither finished (3) nor cancelled (4).
int unCompletedOrderCount()
{
    int count = 0;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select count(*) from `product_order` where `state` is null or "
                                                 "`state` not in (3, 4)"));
        if (rs && rs->next())
            count = rs->intForColumnIndex(0);
    });
    return count;
}

} // namespace menuviewmodel_detail

VQNMenuViewModel::Sources VQNMenuViewModel::defaultSources()
{
    Sources sources;
    sources.unCompletedOrderCount = &menuviewmodel_detail::unCompletedOrderCount;
    sources.allocationCountWithNoProcess = [] { return VQSyncDao::getAllocationCountWithNoProcess(); };
    sources.noReadNotifiCationsCount = [] { return 0; };
    sources.socketInfoList = [] { return QList<QVariantMap>(); };
    sources.isNetworkConnected = [] { return VQNetworkDetection::isNetworkConnected(); };
    return sources;
}

VQNMenuViewModel::VQNMenuViewModel(QObject* parent)
    : QObject(parent)
{
}

VQNMenuViewModel::~VQNMenuViewModel()
{
    cancelIntervalSignal();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void VQNMenuViewModel::initViewModel()
{
    if (initialised_)
        return;
    initialised_ = true;
    initBind();
    initNotification();
    untreatedMessageCountViewHidden.set(true);
    refreshUntreatedMessageCount();
}

void VQNMenuViewModel::initBind()
{
    untreatedMessageCount.changes()->subscribe([this](const std::int32_t&) { updateOrderNoticeNoReadUI(); }, this);
    updateOrderNoticeNoReadUI();
    platform::NotificationCenter::defaultCenter().addObserver(
        VQProcessNetworkLightNotification, nullptr,
        [this](const platform::Notification& notice) { processNetworkLightNotification(notice); }, this);
    displayNetworkLight(0);
}

void VQNMenuViewModel::initNotification()
{
    if (!VQAppContext::getIsHost())
        return;
    QPointer<VQNMenuViewModel> self(this);
    auto alert = [self](const platform::Notification& notice) {
        if (!self)
            return;
        self->refreshUntreatedMessageCount();
        self->popupNotice(notice);
    };
    pendingOrders_ = platform::ValueStream<platform::Notification>::create();
    pendingOrders_->throttle(0.1)->subscribe(alert, this);
    allocations_ = platform::ValueStream<platform::Notification>::create();
    allocations_->throttle(0.1)->subscribe(alert, this);
    auto& centre = platform::NotificationCenter::defaultCenter();
    // The pending-orders notice may come from any thread: the throttle runs on the main queue.
    centre.addObserver(
        VQNoticePendingOnlineOrdersNotification, nullptr,
        [self](const platform::Notification& notice) {
            platform::dispatchMain([self, notice] {
                if (self)
                    self->pendingOrders_->send(notice);
            });
        },
        this);
    centre.addObserver(
        VQSocketDidReceiveAllocationRequestNotification, nullptr,
        [this](const platform::Notification& notice) { allocations_->send(notice); }, this);
}

void VQNMenuViewModel::refreshUntreatedMessageCount()
{
    const int total = sources.unCompletedOrderCount() + sources.allocationCountWithNoProcess()
        + sources.noReadNotifiCationsCount();
    untreatedMessageCount.set(total);
}

void VQNMenuViewModel::updateOrderNoticeNoReadUI()
{
    const std::int32_t count = untreatedMessageCount.get();
    untreatedMessageCountViewHidden.set(count == 0);
    untreatedMessageCountString.set(count <= 99 ? QString::number(count) : QStringLiteral("n"));
}

void VQNMenuViewModel::processNetworkLightNotification(const platform::Notification&)
{
    const QList<QVariantMap> devices = sources.socketInfoList();
    bool devicesFine = true;
    for (const QVariantMap& device : devices) {
        if (!device.value(QStringLiteral("status")).toBool()) {
            devicesFine = false;
            break;
        }
    }
    const bool reachable = sources.isNetworkConnected();
    displayNetworkLight(!reachable ? 1 : (devicesFine ? 0 : 2));
}

void VQNMenuViewModel::displayNetworkLight(std::int32_t state)
{
    currNetworkLightColor.set(state);
    switch (state) {
    case 0:
        wifiButtonImage.set(QStringLiteral("n_wifi_online"));
        break;
    case 1:
        wifiButtonImage.set(QStringLiteral("n_wifi_offline"));
        break;
    case 2:
        wifiButtonImage.set(QStringLiteral("n_wifi_exception"));
        break;
    default:
        break;
    }
}

void VQNMenuViewModel::popupNotice(const platform::Notification&)
{
    platform::dispatchGlobal([] {
        VQSoundService::playSound(VQSoundService::NewOrder);
        platform::dispatchMain([] {
            platform::Prompts::shared().toast(
                VQInternationalControl::localizedText(QStringLiteral("亲，有一个新的订单需要您处理！")), QString(),
                platform::Prompts::ToastStyle::Info, 1.5);
        });
    });
}
