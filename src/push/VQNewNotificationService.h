#pragma once

#include <QVariantMap>

// The push channel. Its work is done by the installed PushChannelService.
class VQNewNotificationService {
public:
    // Connects the push channel for the signed-in store unless connected; returns at once.
    static void serve();
    // Disconnects the push channel and pauses its heartbeat.
    static void stop();
    // Loads the push messages not fetched yet.
    static void loadUnfetchedNotifyData();
    // Tells the push channel that the network's reachability changed.
    static void reachabilityNetworkNotification(const QVariantMap& info);

    VQNewNotificationService() = delete;
};
