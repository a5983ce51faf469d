#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// Whether the poll sync runs: the cloud configuration 506 "1". A restart
// cancels both poll timers and starts them again only while it is on; a
// change of the cloud configuration ("UserConfigPollSyncNotification", bursts
// merged over 0.1 s) restarts them off the main thread and restarts the push
// channel.
class VQPollSyncConfigSetting {
public:
    static VQPollSyncConfigSetting& sharedInstance();
    // Restarts at once and follows the configuration from now on (once).
    static void initBindShared();

    void initBind();
    // Stops following the configuration (a restart already waiting is dropped).
    void cancelBind();
    void fetchDataFromDB();
    void restartPollSync();
    bool isPollSync() const { return isPollSync_; }

private:
    VQPollSyncConfigSetting() = default;
    std::atomic<bool> isPollSync_{false};
    std::atomic<std::uint64_t> generation_{0};
    std::mutex bindMutex_;
    platform::NotificationCenter::Token observer_;
};
