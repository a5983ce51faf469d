#include "platform/dispatch/SerialDispatchQueue.h"

#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/QueueCore.h"
#include "platform/dispatch/QueueShutdown.h"

#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace platform {

namespace serialdispatchqueue_detail {

struct Entry {
    Block block;
    queueshutdown::Ticket* ticket = nullptr;
};

} // namespace serialdispatchqueue_detail

using queueshutdown::Submission;

// Shared by the queue object, its worker and the shutdown list, so the worker can
// drain the queue after the last outside reference is gone and still be joined.
struct SerialDispatchQueue::Core final : queueshutdown::QueueCore<serialdispatchqueue_detail::Entry>,
                                         std::enable_shared_from_this<Core> {
    std::condition_variable workAvailable; // the worker waits here
    std::condition_variable workerEnded;   // shutdown waits here
    // A block of this queue runs (on the worker or on a sync caller's thread).
    bool busy = false;
    bool released = false;
    bool workerAlive = false;
    // Guards `worker` itself; taken before `mutex` when both are needed.
    std::mutex threadMutex;
    std::thread worker;

    void run();
    // Under threadMutex, with workerAlive already set.
    void startThread();

    bool join(std::chrono::steady_clock::time_point deadline) override;
    void restart() override;
    bool isBusy() const override;
    bool reap() override;

protected:
    void stopped() override { workAvailable.notify_all(); }
};

void SerialDispatchQueue::Core::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] {
            return stopping || (!busy && !entries.empty()) || (released && entries.empty() && !busy);
        });
        if (stopping || entries.empty())
            break; // stopped, or released and drained
        serialdispatchqueue_detail::Entry entry = std::move(entries.front());
        entries.pop_front();
        if (entry.ticket) {
            // The sync caller runs its block on its own thread and clears busy after.
            busy = true;
            entry.ticket->granted = true;
            turnGranted.notify_all();
            continue;
        }
        // Queued before quit began on a queue that drops its work then, or still
        // queued when the drain ended.
        const bool drop = (draining && atQuit == AtQuit::Drop) || !queueshutdown::mayStart(atQuit);
        busy = !drop;
        lock.unlock();
        if (!drop)
            runCounted(entry.block, owner);
        entry.block = nullptr; // captures die outside the lock: they may queue more work
        queueshutdown::finished();
        lock.lock();
        busy = false;
    }
    if (released && !stopping) {
        // Nobody may be left to join it: the queue can go at process exit. Still
        // alive meanwhile, so nothing waits to join it under threadMutex.
        lock.unlock();
        {
            std::lock_guard threadLock(threadMutex);
            if (worker.joinable())
                worker.detach();
        }
        lock.lock();
    }
    std::deque<serialdispatchqueue_detail::Entry> dropped = takePending(true);
    workerAlive = false;
    workerEnded.notify_all();
    lock.unlock();
    dropAll(dropped);
}

void SerialDispatchQueue::Core::startThread()
{
    worker = std::thread([core = shared_from_this()] { core->run(); });
    // Thread names are limited to 15 characters; the tail of a reverse-DNS label says most.
    const QByteArray name = label.right(15).toUtf8();
    pthread_setname_np(worker.native_handle(), name.constData());
}

bool SerialDispatchQueue::Core::join(std::chrono::steady_clock::time_point deadline)
{
    bool ended = false;
    {
        std::unique_lock lock(mutex);
        ended = workerEnded.wait_until(lock, deadline, [this] { return !workerAlive; });
    }
    {
        std::lock_guard threadLock(threadMutex);
        if (worker.joinable()) {
            if (ended && worker.get_id() != std::this_thread::get_id())
                worker.join();
            else
                worker.detach(); // still busy: it ends by itself after its block
        }
    }
    if (!ended)
        qCWarning(lcDispatch, "DispatchQueue \"%s\": its worker is still busy at quit; left to end by itself",
                  qPrintable(label));
    return ended;
}

void SerialDispatchQueue::Core::restart()
{
    std::deque<serialdispatchqueue_detail::Entry> stale;
    {
        std::lock_guard threadLock(threadMutex);
        bool spawn = false;
        {
            std::lock_guard lock(mutex);
            stale = resume();
            // A worker that outlived the bound carries on by itself.
            spawn = !workerAlive && !released;
            if (spawn)
                workerAlive = true;
        }
        if (spawn) {
            if (worker.joinable())
                worker.join(); // ended already
            startThread();
        }
    }
    dropAll(stale);
}

bool SerialDispatchQueue::Core::isBusy() const
{
    std::lock_guard lock(mutex);
    return busy;
}

bool SerialDispatchQueue::Core::reap()
{
    {
        std::lock_guard lock(mutex);
        if (!released || workerAlive || busy || !entries.empty())
            return false;
    }
    std::lock_guard threadLock(threadMutex);
    if (worker.joinable()) {
        if (worker.get_id() == std::this_thread::get_id())
            return false;
        worker.join();
    }
    return true;
}

std::shared_ptr<SerialDispatchQueue> SerialDispatchQueue::create(const QString& label, AtQuit atQuit)
{
    std::shared_ptr<SerialDispatchQueue> queue(new SerialDispatchQueue);
    auto core = std::make_shared<Core>();
    core->label = label;
    core->atQuit = atQuit;
    core->owner = queue;
    queue->core_ = core;
    const DispatchShutdown::Phase phase = queueshutdown::enroll(core);
    std::lock_guard threadLock(core->threadMutex);
    bool spawn = false;
    {
        std::lock_guard lock(core->mutex);
        core->enrolledIn(phase);
        spawn = !core->stopping;
        core->workerAlive = spawn;
    }
    if (spawn)
        core->startThread();
    return queue;
}

SerialDispatchQueue::~SerialDispatchQueue()
{
    {
        std::lock_guard lock(core_->mutex);
        core_->released = true;
    }
    // The worker ends by itself once the queued blocks have run (and detaches
    // itself): this destructor may run on the worker itself, or on a thread those
    // blocks are waiting for.
    core_->workAvailable.notify_one();
}

QString SerialDispatchQueue::label() const
{
    return core_->label;
}

DispatchQueue::AtQuit SerialDispatchQueue::atQuit() const
{
    return core_->atQuit;
}

bool SerialDispatchQueue::isStopped() const
{
    std::lock_guard lock(core_->mutex);
    return core_->stopping && !core_->workerAlive && !core_->busy;
}

void SerialDispatchQueue::async(Block block)
{
    Core* core = core_.get();
    if (!queueshutdown::admit(core->label, core->atQuit, Submission::Async))
        return;
    bool accepted = false;
    bool wake = false;
    {
        std::lock_guard lock(core->mutex);
        if (!core->stopping) {
            core->entries.push_back({std::move(block), nullptr});
            accepted = true;
            wake = !core->busy;
        }
    }
    if (!accepted) {
        core->turnAway(Submission::Async);
        return;
    }
    if (wake)
        core->workAvailable.notify_one();
}

void SerialDispatchQueue::sync(const Block& block)
{
    Core* core = core_.get();
    if (queuecontext::contains(core->identity()))
        qFatal("DispatchQueue: sync onto serial queue \"%s\" from code already running on it would deadlock",
               qPrintable(core->label));
    if (!queueshutdown::admit(core->label, core->atQuit, Submission::Sync))
        return;
    bool refused = false;
    {
        std::unique_lock lock(core->mutex);
        if (core->stopping) {
            refused = true;
        } else if (!core->busy && core->entries.empty()) {
            core->busy = true;
        } else {
            queueshutdown::Ticket ticket;
            core->entries.push_back({Block(), &ticket});
            if (!core->busy)
                core->workAvailable.notify_one();
            refused = !core->awaitTurn(lock, ticket);
        }
        // The turn came after the drain ended: no block starts any more.
        if (!refused && queueshutdown::hasEnded()) {
            core->busy = false;
            refused = true;
        }
    }
    if (refused) {
        core->workAvailable.notify_one();
        core->turnAway(Submission::Sync);
        return;
    }
    core->runCounted(block, weak_from_this());
    bool more = false;
    {
        std::lock_guard lock(core->mutex);
        core->busy = false;
        more = !core->entries.empty();
    }
    queueshutdown::finished();
    if (more)
        core->workAvailable.notify_one();
}

bool SerialDispatchQueue::isCurrent() const
{
    return queuecontext::contains(core_->identity());
}

} // namespace platform
