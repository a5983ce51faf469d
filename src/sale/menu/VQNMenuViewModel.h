#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>

// Posted by the device probe after each round; the view model reads the
// device list and the reachability then.
inline const QString VQProcessNetworkLightNotification = QStringLiteral("VQProcessNetworkLightNotification");
// New online orders are waiting (posted from any thread).
inline const QString VQNoticePendingOnlineOrdersNotification = QStringLiteral("VQNoticePendingOnlineOrdersNotification");
// A stock transfer request arrived from the cloud (posted on the main queue).
inline const QString VQSocketDidReceiveAllocationRequestNotification =
    QStringLiteral("VQSocketDidReceiveAllocationRequestNotification");

// The view model of the top menu bar of both main screens: the badge of
// untreated items (open online orders, unprocessed stock transfers, unread
// notices), the network light, and on the host device the new-order alert.
// Each button of the bar is published as a stream whose value is the button;
// the screen decides what it does. Main thread only.
class VQNMenuViewModel : public QObject {
    Q_OBJECT
public:
    // Where the three counts and the device list come from. The defaults read
    // the online orders and transfer requests from the local tables; unread
    // notices and the device probe answer 0 and an empty list until their
    // subsystems install theirs.
    struct Sources {
        std::function<int()> unCompletedOrderCount;
        std::function<int()> allocationCountWithNoProcess;
        std::function<int()> noReadNotifiCationsCount;
        // One entry per network device; key "status" holds whether it answers.
        std::function<QList<QVariantMap>()> socketInfoList;
        std::function<bool()> isNetworkConnected;
    };
    static Sources defaultSources();

    explicit VQNMenuViewModel(QObject* parent = nullptr);
    ~VQNMenuViewModel() override;

    Sources sources = defaultSources();

    platform::ObservableProperty<bool> untreatedMessageCountViewHidden{true};
    // 0 online, 1 offline, 2 exception.
    platform::ObservableProperty<std::int32_t> currNetworkLightColor{0};
    platform::ObservableProperty<std::int32_t> untreatedMessageCount{0};
    platform::ObservableProperty<QString> untreatedMessageCountString;
    // "n_wifi_online", "n_wifi_offline" or "n_wifi_exception".
    platform::ObservableProperty<QString> wifiButtonImage;

    using ButtonStream = std::shared_ptr<platform::ValueStream<QObject*>>;
    ButtonStream settingSignal = platform::ValueStream<QObject*>::create();
    ButtonStream messageSignal = platform::ValueStream<QObject*>::create();
    ButtonStream wifiSignal = platform::ValueStream<QObject*>::create();
    ButtonStream noCodeSignal = platform::ValueStream<QObject*>::create();
    ButtonStream searchSignal = platform::ValueStream<QObject*>::create();
    ButtonStream rechargeSignal = platform::ValueStream<QObject*>::create();

    void initViewModel();
    void refreshUntreatedMessageCount();
    void updateOrderNoticeNoReadUI();
    void processNetworkLightNotification(const platform::Notification& notification);
    void displayNetworkLight(std::int32_t state);
    // The new-order sound and panel.
    void popupNotice(const platform::Notification& notification);
    // No timer runs in this bar; kept for the screens' exits.
    void cancelIntervalSignal() {}

private:
    void initBind();
    void initNotification();

    bool initialised_ = false;
    std::shared_ptr<platform::ValueStream<platform::Notification>> pendingOrders_;
    std::shared_ptr<platform::ValueStream<platform::Notification>> allocations_;
};
