#include "platform/dispatch/ConcurrentDispatchQueue.h"

#include "platform/dispatch/ApplicationGate.h"
#include "platform/dispatch/HandOver.h"
#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/QueueCore.h"
#include "platform/dispatch/QueueShutdown.h"

#include <QThreadPool>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

namespace concurrentdispatchqueue_detail {

struct Entry {
    Block block;
    bool barrier = false;
    queueshutdown::Ticket* ticket = nullptr;
};

} // namespace concurrentdispatchqueue_detail

using queueshutdown::Submission;

// Shared by the queue object, the pool tasks running its blocks and the shutdown list.
struct ConcurrentDispatchQueue::Core final : queueshutdown::QueueCore<concurrentdispatchqueue_detail::Entry>,
                                             std::enable_shared_from_this<Core> {
    int running = 0;
    bool barrierRunning = false;

    // Under mutex: lets go every entry that may start now, in order; returns the
    // blocks to start once the mutex is released.
    std::vector<concurrentdispatchqueue_detail::Entry> release();
    void start(std::vector<concurrentdispatchqueue_detail::Entry> ready);
    void finished(bool barrier);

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
                if (!skip)
                    core->runCounted(block, core->owner);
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

void ConcurrentDispatchQueue::Core::restart()
{
    std::deque<concurrentdispatchqueue_detail::Entry> stale;
    {
        std::lock_guard lock(mutex);
        stale = resume();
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
    queue->core_->enrolledIn(phase);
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
        core->turnAway(Submission::Async);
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
        queueshutdown::Ticket ticket;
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
            refused = !core->awaitTurn(lock, ticket);
        }
    }
    if (!refused && queueshutdown::hasEnded()) {
        // The turn came after the drain ended: no block starts any more.
        core->finished(barrier);
        refused = true;
    }
    if (refused) {
        core->turnAway(Submission::Sync);
        return;
    }
    core->runCounted(block, weak_from_this());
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
    if (queuecontext::contains(core_->identity())) {
        // Already one of this queue's running blocks (or its barrier): waiting for a
        // turn could wait on ourselves, and running now breaks no promise.
        if (!queueshutdown::admit(core_->label, core_->atQuit, Submission::Sync))
            return;
        core_->runCounted(block, weak_from_this());
        queueshutdown::finished();
        return;
    }
    wait(block, false);
}

void ConcurrentDispatchQueue::barrierSync(const Block& block)
{
    if (queuecontext::contains(core_->identity()))
        qFatal("DispatchQueue: barrier sync onto concurrent queue \"%s\" from code already running on it would deadlock",
               qPrintable(core_->label));
    wait(block, true);
}

bool ConcurrentDispatchQueue::isCurrent() const
{
    return queuecontext::contains(core_->identity());
}

} // namespace platform
