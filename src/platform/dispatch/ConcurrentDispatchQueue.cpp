#include "platform/dispatch/ConcurrentDispatchQueue.h"

#include "platform/dispatch/ApplicationGate.h"
#include "platform/dispatch/HandOver.h"
#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/QueueShutdown.h"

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
    bool refused = false; // the queue stopped first: the block does not run
};

struct Entry {
    Block block;
    bool barrier = false;
    Ticket* ticket = nullptr;
};

} // namespace concurrentdispatchqueue_detail

using queueshutdown::Submission;

// Shared by the queue object, the pool tasks running its blocks and the shutdown list.
struct ConcurrentDispatchQueue::Core final : queueshutdown::Participant, std::enable_shared_from_this<Core> {
    QString label;
    AtQuit atQuit = AtQuit::Finish;
    std::weak_ptr<DispatchQueue> owner;
    mutable std::mutex mutex;
    std::condition_variable turnGranted;
    std::deque<concurrentdispatchqueue_detail::Entry> entries;
    int running = 0;
    bool barrierRunning = false;
    bool draining = false; // shutdown has begun
    bool stopping = false; // shutdown has ended: nothing more starts

    // Under mutex: lets go every entry that may start now, in order; returns the
    // blocks to start once the mutex is released.
    std::vector<concurrentdispatchqueue_detail::Entry> release();
    void start(std::vector<concurrentdispatchqueue_detail::Entry> ready);
    void finished(bool barrier);
    // Under mutex: takes the blocks not let go yet; with `tickets`, also turns the
    // waiting sync callers away.
    std::vector<concurrentdispatchqueue_detail::Entry> takePending(bool tickets);
    static void dropAll(std::vector<concurrentdispatchqueue_detail::Entry>& dropped);

    QString name() const override { return label; }
    void drain() override;
    void stop() override;
    // No thread of its own: running blocks are part of the work shutdown waits for.
    bool join(std::chrono::steady_clock::time_point) override { return true; }
    void restart() override;
    bool isBusy() const override;
    bool reap() override;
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
    const std::uint64_t generation = queueshutdown::generation();
    for (auto& entry : ready) {
        auto task =
            [core = shared_from_this(), block = std::move(entry.block), barrier = entry.barrier, generation]() mutable {
                bool skip = false;
                {
                    std::lock_guard lock(core->mutex);
                    // Let go before shutdown reached it, but not started yet.
                    skip = core->stopping || (core->draining && core->atQuit == AtQuit::Drop)
                        || !queueshutdown::mayStart(core->atQuit) || generation != queueshutdown::generation();
                }
                if (!skip) {
                    queueshutdown::CountedScope counted;
                    queuecontext::Scope scope(core.get(), core->owner);
                    queuecontext::runGuarded(block, core->label);
                }
                block = nullptr;
                core->finished(barrier);
                queueshutdown::finished();
            };
        const bool barrier = entry.barrier;
        if (!applicationgate::pass(
                [&task] { handover::startOnPool(QThreadPool::globalInstance(), std::move(task)); })) {
            // The application object is going away, and the pool with it.
            finished(barrier);
            queueshutdown::finished();
        }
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

std::vector<concurrentdispatchqueue_detail::Entry> ConcurrentDispatchQueue::Core::takePending(bool tickets)
{
    std::vector<concurrentdispatchqueue_detail::Entry> taken;
    std::deque<concurrentdispatchqueue_detail::Entry> kept;
    bool turnedAway = false;
    for (auto& entry : entries) {
        if (!entry.ticket) {
            taken.push_back(std::move(entry));
        } else if (tickets) {
            entry.ticket->refused = true;
            turnedAway = true;
        } else {
            kept.push_back(std::move(entry));
        }
    }
    entries.swap(kept);
    if (turnedAway)
        turnGranted.notify_all();
    return taken;
}

void ConcurrentDispatchQueue::Core::dropAll(std::vector<concurrentdispatchqueue_detail::Entry>& dropped)
{
    const int count = static_cast<int>(dropped.size());
    dropped.clear();
    queueshutdown::finished(count);
}

void ConcurrentDispatchQueue::Core::drain()
{
    std::vector<concurrentdispatchqueue_detail::Entry> dropped;
    {
        std::lock_guard lock(mutex);
        draining = true;
        if (atQuit == AtQuit::Drop)
            dropped = takePending(false);
    }
    dropAll(dropped);
}

void ConcurrentDispatchQueue::Core::stop()
{
    std::vector<concurrentdispatchqueue_detail::Entry> dropped;
    {
        std::lock_guard lock(mutex);
        draining = true;
        stopping = true;
        dropped = takePending(true);
    }
    dropAll(dropped);
}

void ConcurrentDispatchQueue::Core::restart()
{
    std::vector<concurrentdispatchqueue_detail::Entry> stale;
    {
        std::lock_guard lock(mutex);
        draining = false;
        stopping = false;
        stale = takePending(true);
    }
    dropAll(stale);
}

bool ConcurrentDispatchQueue::Core::isBusy() const
{
    std::lock_guard lock(mutex);
    return running > 0 || barrierRunning;
}

bool ConcurrentDispatchQueue::Core::reap()
{
    std::lock_guard lock(mutex);
    return owner.expired() && entries.empty() && running == 0 && !barrierRunning;
}

std::shared_ptr<ConcurrentDispatchQueue> ConcurrentDispatchQueue::create(const QString& label, AtQuit atQuit)
{
    std::shared_ptr<ConcurrentDispatchQueue> queue(new ConcurrentDispatchQueue);
    queue->core_ = std::make_shared<Core>();
    queue->core_->label = label;
    queue->core_->atQuit = atQuit;
    queue->core_->owner = queue;
    const DispatchShutdown::Phase phase = queueshutdown::enroll(queue->core_);
    std::lock_guard lock(queue->core_->mutex);
    // Shutdown may already have reached the new queue: its flags only go forward.
    queue->core_->draining = queue->core_->draining || phase != DispatchShutdown::Phase::Running;
    queue->core_->stopping = queue->core_->stopping || phase == DispatchShutdown::Phase::Ended;
    return queue;
}

QString ConcurrentDispatchQueue::label() const
{
    return core_->label;
}

DispatchQueue::AtQuit ConcurrentDispatchQueue::atQuit() const
{
    return core_->atQuit;
}

bool ConcurrentDispatchQueue::isStopped() const
{
    std::lock_guard lock(core_->mutex);
    return core_->stopping && core_->running == 0 && !core_->barrierRunning;
}

void ConcurrentDispatchQueue::submit(Block block, bool barrier)
{
    Core* core = core_.get();
    if (!queueshutdown::admit(core->label, core->atQuit, Submission::Async))
        return;
    bool accepted = false;
    std::vector<concurrentdispatchqueue_detail::Entry> ready;
    {
        std::lock_guard lock(core->mutex);
        if (!core->stopping) {
            core->entries.push_back({std::move(block), barrier, nullptr});
            accepted = true;
            ready = core->release();
        }
    }
    if (!accepted) {
        queueshutdown::finished();
        queueshutdown::refused(core->label, Submission::Async);
        return;
    }
    core->start(std::move(ready));
}

void ConcurrentDispatchQueue::wait(const Block& block, bool barrier)
{
    Core* core = core_.get();
    if (!queueshutdown::admit(core->label, core->atQuit, Submission::Sync))
        return;
    bool refused = false;
    {
        concurrentdispatchqueue_detail::Ticket ticket;
        std::unique_lock lock(core->mutex);
        if (core->stopping) {
            refused = true;
        } else {
            core->entries.push_back({Block(), barrier, &ticket});
            auto ready = core->release();
            if (!ready.empty()) {
                lock.unlock();
                core->start(std::move(ready));
                lock.lock();
            }
            core->turnGranted.wait(lock, [&ticket] { return ticket.granted || ticket.refused; });
            refused = ticket.refused;
        }
    }
    if (!refused && queueshutdown::hasEnded()) {
        // The turn came after the drain ended: no block starts any more.
        core->finished(barrier);
        refused = true;
    }
    if (refused) {
        queueshutdown::finished();
        queueshutdown::refused(core->label, Submission::Sync);
        return;
    }
    {
        queueshutdown::CountedScope counted;
        queuecontext::Scope scope(core, weak_from_this());
        queuecontext::runGuarded(block, core->label);
    }
    core->finished(barrier);
    queueshutdown::finished();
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
        if (!queueshutdown::admit(core_->label, core_->atQuit, Submission::Sync))
            return;
        {
            queueshutdown::CountedScope counted;
            queuecontext::Scope scope(core_.get(), weak_from_this());
            queuecontext::runGuarded(block, core_->label);
        }
        queueshutdown::finished();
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
