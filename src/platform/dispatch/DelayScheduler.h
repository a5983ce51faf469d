#pragma once

#include "platform/dispatch/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace platform {

// The one place where delayed work waits for its time: after-delay blocks and
// source-timer firings, keyed on Clock::monotonic(). In real mode a scheduler
// thread sleeps until the earliest item is due; in manual mode items fire when
// they are already due or when Clock::advance() moves time past them.
//
// A delivery function only hands work over (to a queue); it must not block.
// Deliveries happen one at a time, in order of due time.
class DelayScheduler {
public:
    using Id = std::uint64_t;
    using Duration = Clock::Duration;
    using Deliver = std::function<void()>;

    static DelayScheduler& instance();

    // Schedules the delivery at the given monotonic time; the id is never 0.
    // Once stopped, the delivery is refused (logged) and the answer is 0.
    Id schedule(Duration due, Deliver deliver);
    // Removes a pending item; false when it was already delivered (or unknown).
    bool cancel(Id id);

    // Clock hooks.
    void clockChanged();
    void advanceManual(Duration by);

    // At quit: drops every pending item and joins the scheduler thread; later
    // items are refused.
    void stop();
    // Tests: takes items again, with a new thread.
    void restart();
    // Tests: forgets every pending item, so that a test's delayed work never
    // runs in the next test.
    void dropPendingForTesting();

    DelayScheduler(const DelayScheduler&) = delete;
    DelayScheduler& operator=(const DelayScheduler&) = delete;

private:
    DelayScheduler();
    // Under threadMutex_.
    void startThread();
    void run();
    // Delivers every item due at or before the current clock reading.
    void deliverDue();
    // Under mutex_: takes the earliest item if it is due at or before limit.
    bool takeEarliest(Duration limit, Duration& due, Deliver& deliver);
    static void invoke(Deliver& deliver);

    std::mutex mutex_;
    std::condition_variable wake_;
    // Held while items are handed over, so that deliveries keep their order
    // whether the scheduler thread or Clock::advance() makes them.
    std::mutex deliveryMutex_;
    std::map<std::pair<Duration, Id>, Deliver> items_;
    std::unordered_map<Id, Duration> dueOf_;
    Id nextId_ = 1;
    bool stopped_ = false;
    std::mutex threadMutex_; // guards thread_
    std::thread thread_;
};

} // namespace platform
