#include "platform/dispatch/SerialDispatchQueue.h"

#include "platform/dispatch/QueueContext.h"

#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace platform {

namespace serialdispatchqueue_detail {

// A sync caller waiting for its turn in the queue's order.
struct Ticket {
    bool granted = false;
};

struct Entry {
    Block block;
    Ticket* ticket = nullptr;
};

} // namespace serialdispatchqueue_detail

// Shared by the queue object and its worker, so the worker can drain the queue
// after the last outside reference is gone.
struct SerialDispatchQueue::Core {
    QString label;
    std::weak_ptr<DispatchQueue> owner;
    std::mutex mutex;
    std::condition_variable workAvailable; // the worker waits here
    std::condition_variable turnGranted;   // sync callers wait here
    std::deque<serialdispatchqueue_detail::Entry> entries;
    // A block of this queue runs (on the worker or on a sync caller's thread).
    bool busy = false;
    bool released = false;
    std::thread worker;

    void run();
};

void SerialDispatchQueue::Core::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return (!busy && !entries.empty()) || (released && entries.empty() && !busy); });
        if (entries.empty())
            return; // released and drained
        serialdispatchqueue_detail::Entry entry = std::move(entries.front());
        entries.pop_front();
        busy = true;
        if (entry.ticket) {
            // The sync caller runs its block on its own thread and clears busy after.
            entry.ticket->granted = true;
            turnGranted.notify_all();
            continue;
        }
        lock.unlock();
        {
            queuecontext::Scope scope(this, owner);
            queuecontext::runGuarded(entry.block, label);
        }
        entry.block = nullptr; // captures die outside the lock: they may queue more work
        lock.lock();
        busy = false;
    }
}

std::shared_ptr<SerialDispatchQueue> SerialDispatchQueue::create(const QString& label)
{
    std::shared_ptr<SerialDispatchQueue> queue(new SerialDispatchQueue);
    auto core = std::make_shared<Core>();
    core->label = label;
    core->owner = queue;
    queue->core_ = core;
    core->worker = std::thread([core] { core->run(); });
    // Thread names are limited to 15 characters; the tail of a reverse-DNS label says most.
    const QByteArray name = label.right(15).toUtf8();
    pthread_setname_np(core->worker.native_handle(), name.constData());
    return queue;
}

SerialDispatchQueue::~SerialDispatchQueue()
{
    {
        std::lock_guard lock(core_->mutex);
        core_->released = true;
    }
    core_->workAvailable.notify_one();
    // The worker holds the core and ends by itself once the queued blocks have run.
    // It is never joined: this destructor may run on the worker itself, or on a
    // thread those blocks are waiting for.
    core_->worker.detach();
}

QString SerialDispatchQueue::label() const
{
    return core_->label;
}

void SerialDispatchQueue::async(Block block)
{
    bool wake = false;
    {
        std::lock_guard lock(core_->mutex);
        core_->entries.push_back({std::move(block), nullptr});
        wake = !core_->busy;
    }
    if (wake)
        core_->workAvailable.notify_one();
}

void SerialDispatchQueue::sync(const Block& block)
{
    Core* core = core_.get();
    if (queuecontext::contains(core))
        qFatal("DispatchQueue: sync onto serial queue \"%s\" from code already running on it would deadlock",
               qPrintable(core->label));
    {
        std::unique_lock lock(core->mutex);
        if (!core->busy && core->entries.empty()) {
            core->busy = true;
        } else {
            serialdispatchqueue_detail::Ticket ticket;
            core->entries.push_back({Block(), &ticket});
            if (!core->busy)
                core->workAvailable.notify_one();
            core->turnGranted.wait(lock, [&ticket] { return ticket.granted; });
        }
    }
    {
        queuecontext::Scope scope(core, weak_from_this());
        queuecontext::runGuarded(block, core->label);
    }
    bool more = false;
    {
        std::lock_guard lock(core->mutex);
        core->busy = false;
        more = !core->entries.empty();
    }
    if (more)
        core->workAvailable.notify_one();
}

bool SerialDispatchQueue::isCurrent() const
{
    return queuecontext::contains(core_.get());
}

} // namespace platform
