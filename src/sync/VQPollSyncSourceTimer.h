#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <memory>
#include <mutex>

namespace platform {
class DispatchSourceTimer;
}

// The two repeating timers of the poll sync: changed entity keys every 300 s
// and confirmations every 600 s, each ticking on the low-priority global
// queue at once and then once per interval (1 s leeway).
class VQPollSyncSourceTimer {
public:
    static VQPollSyncSourceTimer& sharedInstance();

    // A new key timer with this tick, in place of the previous one, running.
    void querySyncEntityKeysWithCallBack(platform::Block tick);
    void resumeQuerySyncEntityKeys();
    void suspendQuerySyncEntityKeys();
    void cancelQuerySyncEntityKeysTimer();
    // The same for the confirmation timer.
    void addSyncConfirmedWithCallBack(platform::Block tick);
    void resumeAddSyncConfirmed();
    void suspendAddSyncConfirmed();
    void cancelAddSyncConfirmedTimer();
    // Whether a timer runs now (made and not cancelled).
    bool isQuerySyncEntityKeysRunning() const;
    bool isAddSyncConfirmedRunning() const;

    // How the rest of the system stops them (the log-off), through the installed sync service.
    static void cancelQuerySyncEntityKeys();
    static void cancelAddSyncConfirmed();

    static constexpr double kKeysSeconds = 300;
    static constexpr double kConfirmSeconds = 600;

private:
    VQPollSyncSourceTimer() = default;
    mutable std::mutex mutex_;
    std::shared_ptr<platform::DispatchSourceTimer> keys_;
    std::shared_ptr<platform::DispatchSourceTimer> confirmations_;
};
