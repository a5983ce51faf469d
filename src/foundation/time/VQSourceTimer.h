#pragma once

#include "platform/dispatch/DispatchSourceTimer.h"

#include <functional>
#include <memory>

// Repeating timers for background work (poll sync, online-order polling, the push
// heartbeat). The callback runs on the low-priority global queue, never on the main
// thread. Each user keeps its handle and drives it only through these operations;
// an absent (null) handle is ignored by all of them.
class VQSourceTimer {
public:
    using Timer = std::shared_ptr<platform::DispatchSourceTimer>;

    // A new timer, suspended: it does nothing until resumed. Its first firing is due
    // now, so a timer resumed later fires at once, then every `seconds` after that
    // first due time (each firing may come up to 1 s late).
    static Timer sourceTimerWithSeconds(double seconds, std::function<void()> callBack);
    // Suspend and resume nest and must stay balanced.
    static void resumeSourceTimer(const Timer& timer);
    static void suspendSourceTimer(const Timer& timer);
    // For good, whether running or suspended: the callback is never called again.
    static void cancelSourceTimer(const Timer& timer);

    VQSourceTimer() = delete;
};
