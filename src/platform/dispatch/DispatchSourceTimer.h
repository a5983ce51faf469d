#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <chrono>
#include <memory>

namespace platform {

// A repeating timer whose handler runs on a given queue. It is made suspended
// (count 1) and runs while the suspension count is 0; suspend and resume nest.
// The first firing is due at the given start (measured from setTimer()); later
// firings keep to that grid: start + n * interval. A firing that falls due while the
// timer is suspended is delivered at resume, merged into one call.
// Firings of one timer never overlap; firings due while the handler still runs
// merge into one later call. An interval of 0 makes a one-shot timer.
// Timing comes from Clock, so tests drive it with Clock::advance().
//
// The owner keeps the handle; dropping the last reference stops the timer (a
// call already running finishes).
class DispatchSourceTimer {
public:
    static std::shared_ptr<DispatchSourceTimer> create(std::shared_ptr<DispatchQueue> queue);
    virtual ~DispatchSourceTimer() = default;

    // start: delay from now to the first firing (0 = now); interval: between firings;
    // leeway: how late a firing may come (accepted; firings come on time).
    virtual void setTimer(std::chrono::nanoseconds start, std::chrono::nanoseconds interval,
                          std::chrono::nanoseconds leeway) = 0;
    virtual void setEventHandler(Block handler) = 0;
    // Resuming more often than suspended is a caller's error: logged and ignored.
    virtual void resume() = 0;
    virtual void suspend() = 0;
    // For good: once cancel() returns the handler is never called again. A call
    // already running on another thread is waited for; cancel() from inside the
    // handler returns at once.
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
    virtual int suspensionCount() const = 0;
};

} // namespace platform
