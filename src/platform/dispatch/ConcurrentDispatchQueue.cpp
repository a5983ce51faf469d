#include "platform/dispatch/ConcurrentDispatchQueue.h"

#include "platform/dispatch/QueueContext.h"

#include <QThreadPool>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

namespace concurrentdispatchqueue_detail {

struct Ticket {
    bool granted = false;
};

struct Entry {
    Block block;
    bool barrier = false;
    Ticket* ticket = nullptr;
};

} // namespace concurrentdispatchqueue_detail

// Shared by the queue object and the pool tasks running its blocks.
struct ConcurrentDispatchQueue::Core : std::enable_shared_from_this<Core> {
    QString label;
    std::weak_ptr<DispatchQueue> owner;
    std::mutex mutex;
    std::condition_variable turnGranted;
    std::deque<concurrentdispatchqueue_detail::Entry> entries;
    int running = 0;
    bool barrierRunning = false;

    // Under mutex: lets go every entry that may start now, in order; returns the
    // blocks to start once the mutex is released.
    std::vector<concurrentdispatchqueue_detail::Entry> release();
    void start(std::vector<concurrentdispatchqueue_detail::Entry> ready);
    void finished(bool barrier);
};

std::vector<concurrentdispatchqueue_detail::Entry> ConcurrentDispatchQueue::Core::release()
{
    std::vector<concurrentdispatchqueue_detail::Entry> ready;
    while (!entries.empty() && !barrierRunning) {
        auto& front = entries.front();
        if (front.barrier) {
            if (running > 0)
                break;
            barrierRunning = true;
        } else {
            ++running;
        }
        auto entry = std::move(front);
        entries.pop_front();
        if (entry.ticket) {
            entry.ticket->granted = true;
            turnGranted.notify_all();
        } else {
            ready.push_back(std::move(entry));
        }
    }
    return ready;
}

void ConcurrentDispatchQueue::Core::start(std::vector<concurrentdispatchqueue_detail::Entry> ready)
{
    for (auto& entry : ready) {
        QThreadPool::globalInstance()->start(
            [core = shared_from_this(), block = std::move(entry.block), barrier = entry.barrier]() mutable {
                {
                    queuecontext::Scope scope(core.get(), core->owner);
                    queuecontext::runGuarded(block, core->label);
                }
                block = nullptr;
                core->finished(barrier);
            });
    }
}

void ConcurrentDispatchQueue::Core::finished(bool barrier)
{
    std::vector<concurrentdispatchqueue_detail::Entry> ready;
    {
        std::lock_guard lock(mutex);
        if (barrier)
            barrierRunning = false;
        else
            --running;
        ready = release();
    }
    start(std::move(ready));
}

std::shared_ptr<ConcurrentDispatchQueue> ConcurrentDispatchQueue::create(const QString& label)
{
    std::shared_ptr<ConcurrentDispatchQueue> queue(new ConcurrentDispatchQueue);
    queue->core_ = std::make_shared<Core>();
    queue->core_->label = label;
    queue->core_->owner = queue;
    return queue;
}

QString ConcurrentDispatchQueue::label() const
{
    return core_->label;
}

void ConcurrentDispatchQueue::submit(Block block, bool barrier)
{
    std::vector<concurrentdispatchqueue_detail::Entry> ready;
    {
        std::lock_guard lock(core_->mutex);
        core_->entries.push_back({std::move(block), barrier, nullptr});
        ready = core_->release();
    }
    core_->start(std::move(ready));
}

void ConcurrentDispatchQueue::wait(const Block& block, bool barrier)
{
    Core* core = core_.get();
    {
        concurrentdispatchqueue_detail::Ticket ticket;
        std::unique_lock lock(core->mutex);
        core->entries.push_back({Block(), barrier, &ticket});
        auto ready = core->release();
        if (!ready.empty()) {
            lock.unlock();
            core->start(std::move(ready));
            lock.lock();
        }
        core->turnGranted.wait(lock, [&ticket] { return ticket.granted; });
    }
    {
        queuecontext::Scope scope(core, weak_from_this());
        queuecontext::runGuarded(block, core->label);
    }
    core->finished(barrier);
}

void ConcurrentDispatchQueue::async(Block block)
{
    submit(std::move(block), false);
}

void ConcurrentDispatchQueue::barrierAsync(Block block)
{
    submit(std::move(block), true);
}

void ConcurrentDispatchQueue::sync(const Block& block)
{
    if (queuecontext::contains(core_.get())) {
        // Already one of this queue's running blocks (or its barrier): waiting for a
        // turn could wait on ourselves, and running now breaks no promise.
        queuecontext::Scope scope(core_.get(), weak_from_this());
        queuecontext::runGuarded(block, core_->label);
        return;
    }
    wait(block, false);
}

void ConcurrentDispatchQueue::barrierSync(const Block& block)
{
    if (queuecontext::contains(core_.get()))
        qFatal("DispatchQueue: barrier sync onto concurrent queue \"%s\" from code already running on it would deadlock",
               qPrintable(core_->label));
    wait(block, true);
}

bool ConcurrentDispatchQueue::isCurrent() const
{
    return queuecontext::contains(core_.get());
}

} // namespace platform
