#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <chrono>
#include <memory>

namespace platform {

// A repeating timer whose handler runs on a given queue. It is made suspended
// (count 1) and runs while the suspension count is 0. The first firing is due
// at the moment it was made (or at the given start). Firings of one timer never
// overlap; firings due while the handler still runs merge into one later call.
// Timing comes from Clock, so tests drive it with Clock::advance().
class DispatchSourceTimer {
public:
    static std::shared_ptr<DispatchSourceTimer> create(std::shared_ptr<DispatchQueue> queue);
    virtual ~DispatchSourceTimer() = default;

    // start: delay from now to the first firing (0 = now); interval: between firings;
    // leeway: how late a firing may come.
    virtual void setTimer(std::chrono::nanoseconds start, std::chrono::nanoseconds interval,
                          std::chrono::nanoseconds leeway) = 0;
    virtual void setEventHandler(Block handler) = 0;
    virtual void resume() = 0;
    virtual void suspend() = 0;
    // For good: the handler is never called again once cancel() returns
    // (a call already running on another thread is allowed to finish first).
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
    virtual int suspensionCount() const = 0;
};

} // namespace platform
