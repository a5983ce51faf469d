#include "platform/dispatch/DelayScheduler.h"

#include "platform/dispatch/QueueShutdown.h"

#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <pthread.h>
#include <thread>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatchScheduler, "ledrix.platform.dispatch")

namespace platform {

DelayScheduler& DelayScheduler::instance()
{
    // Never destroyed: its thread and the queues' deliveries may outlive static destruction.
    static DelayScheduler* scheduler = new DelayScheduler;
    return *scheduler;
}

DelayScheduler::DelayScheduler()
{
    std::lock_guard threadLock(threadMutex_);
    startThread();
}

void DelayScheduler::startThread()
{
    thread_ = std::thread([this] { run(); });
    pthread_setname_np(thread_.native_handle(), "delay-scheduler");
}

void DelayScheduler::stop()
{
    std::map<std::pair<Duration, Id>, Deliver> dropped; // destroyed last, outside the locks
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        dropped.swap(items_);
        dueOf_.clear();
    }
    wake_.notify_all();
    std::lock_guard threadLock(threadMutex_);
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void DelayScheduler::restart()
{
    std::lock_guard threadLock(threadMutex_);
    {
        std::lock_guard lock(mutex_);
        stopped_ = false;
    }
    if (!thread_.joinable())
        startThread();
}

void DelayScheduler::dropPendingForTesting()
{
    std::map<std::pair<Duration, Id>, Deliver> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(items_);
        dueOf_.clear();
    }
    // Destroyed outside the lock: a delivery's captures may schedule again.
    dropped.clear();
}

DelayScheduler::Id DelayScheduler::schedule(Duration due, Deliver deliver)
{
    Id id = 0;
    bool earliest = false;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) {
            qCWarning(lcDispatch, "a delayed block or timer firing is refused, the queues are shutting down");
            return 0;
        }
        id = nextId_++;
        auto it = items_.emplace(std::make_pair(due, id), std::move(deliver)).first;
        dueOf_.emplace(id, due);
        earliest = it == items_.begin();
    }
    if (earliest)
        wake_.notify_all();
    return id;
}

bool DelayScheduler::cancel(Id id)
{
    Deliver dropped; // destroyed outside the lock: its captures may schedule again
    std::lock_guard lock(mutex_);
    auto found = dueOf_.find(id);
    if (found == dueOf_.end())
        return false;
    auto it = items_.find({found->second, id});
    dropped = std::move(it->second);
    items_.erase(it);
    dueOf_.erase(found);
    return true;
}

void DelayScheduler::clockChanged()
{
    {
        std::lock_guard lock(mutex_);
    }
    wake_.notify_all();
}

bool DelayScheduler::takeEarliest(Duration limit, Duration& due, Deliver& deliver)
{
    if (items_.empty() || items_.begin()->first.first > limit)
        return false;
    auto it = items_.begin();
    due = it->first.first;
    deliver = std::move(it->second);
    dueOf_.erase(it->first.second);
    items_.erase(it);
    return true;
}

void DelayScheduler::invoke(Deliver& deliver)
{
    try {
        deliver();
    } catch (const std::exception& e) {
        qCCritical(lcDispatchScheduler, "DelayScheduler: a delivery threw: %s", e.what());
    } catch (...) {
        qCCritical(lcDispatchScheduler, "DelayScheduler: a delivery threw");
    }
    deliver = nullptr;
}

void DelayScheduler::deliverDue()
{
    std::lock_guard delivering(deliveryMutex_);
    for (;;) {
        Duration due{};
        Deliver deliver;
        {
            std::lock_guard lock(mutex_);
            if (!takeEarliest(Clock::monotonic(), due, deliver))
                return;
        }
        invoke(deliver);
    }
}

void DelayScheduler::advanceManual(Duration by)
{
    std::lock_guard delivering(deliveryMutex_);
    if (!Clock::isManual()) {
        qCWarning(lcDispatchScheduler, "Clock::advance: the clock is not in manual mode");
        return;
    }
    const Duration target = Clock::monotonic() + by;
    for (;;) {
        Duration due{};
        Deliver deliver;
        {
            std::lock_guard lock(mutex_);
            if (!takeEarliest(target, due, deliver))
                break;
        }
        // The clock reads the item's due time while it is handed over, so a
        // repeating timer schedules its next firing from there.
        Clock::moveManualTo(due);
        invoke(deliver);
    }
    Clock::moveManualTo(target);
    clockChanged();
}

void DelayScheduler::run()
{
    std::unique_lock lock(mutex_);
    while (!stopped_) {
        if (items_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const Duration due = items_.begin()->first.first;
        const Duration now = Clock::monotonic();
        if (due <= now) {
            lock.unlock();
            deliverDue();
            lock.lock();
            continue;
        }
        if (Clock::isManual())
            wake_.wait(lock);
        else
            // Capped so that far-off items cannot overflow the wait's deadline.
            wake_.wait_for(lock, std::min<Duration>(due - now, std::chrono::hours(1)));
    }
}

} // namespace platform
