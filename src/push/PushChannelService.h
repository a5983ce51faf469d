#pragma once

#include <QVariantMap>

#include <memory>

// The push channel, as the rest of the system reaches it (through
// VQNewNotificationService). The push subsystem installs its channel at start
// and removes it at exit.
class PushChannelService {
public:
    virtual ~PushChannelService() = default;

    // Connects the push channel for the signed-in store unless connected; returns at once.
    virtual void serve() = 0;
    // Disconnects the push channel and pauses its heartbeat.
    virtual void stop() = 0;
    // Loads the push messages not fetched yet.
    virtual void loadUnfetchedNotifyData() {}
    // The network's reachability changed; {"ReachabilityStatusKey": status}.
    virtual void reachabilityNetworkNotification(const QVariantMap& info) { (void)info; }

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<PushChannelService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<PushChannelService> service);
};
