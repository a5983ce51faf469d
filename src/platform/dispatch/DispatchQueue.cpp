#include "platform/dispatch/DispatchQueue.h"

#include "platform/dispatch/ApplicationGate.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/ConcurrentDispatchQueue.h"
#include "platform/dispatch/DelayScheduler.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/dispatch/HandOver.h"
#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/QueueShutdown.h"
#include "platform/dispatch/SerialDispatchQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatchQueue, "ledrix.platform.dispatch")

namespace platform {

namespace dispatchqueue_detail {

// The Qt main thread: blocks are posted to the application object. Shutdown does
// not wait for it (the main thread is the one waiting); a block posted before it
// began and not yet run is dropped.
class MainQueue final : public DispatchQueue {
public:
    QString label() const override { return QStringLiteral("main"); }
    Kind kind() const override { return Kind::Main; }
    AtQuit atQuit() const override { return AtQuit::Drop; }
    bool isStopped() const override { return DispatchShutdown::phase() == DispatchShutdown::Phase::Ended; }

    void async(Block block) override
    {
        if (!queueshutdown::admitUncounted(label(), "a block"))
            return;
        post(std::move(block));
    }

    void sync(const Block& block) override
    {
        if (isMainThread()) {
            if (!queueshutdown::admitUncounted(label(), "a sync block"))
                return;
            queuecontext::Scope scope(this, weak_from_this());
            queuecontext::runGuarded(block, label());
            return;
        }
        if (!QCoreApplication::instance() || !queueshutdown::admitUncounted(label(), "a sync block"))
            return;
        // Shared with the posted block: the caller may give up waiting (below).
        struct Wait {
            std::mutex mutex;
            std::condition_variable finished;
            bool started = false;
            bool done = false;
            bool abandoned = false;
        };
        auto wait = std::make_shared<Wait>();
        post(
            [this, wait, &block] {
                {
                    std::lock_guard lock(wait->mutex);
                    if (wait->abandoned)
                        return;
                    wait->started = true;
                }
                queuecontext::runGuarded(block, label());
                std::lock_guard lock(wait->mutex);
                wait->done = true;
                wait->finished.notify_all();
            },
            [wait] {
                std::lock_guard lock(wait->mutex);
                wait->abandoned = true;
                wait->finished.notify_all();
            });
        std::unique_lock lock(wait->mutex);
        for (;;) {
            wait->finished.wait_for(lock, std::chrono::milliseconds(50),
                                    [&wait] { return wait->done || wait->abandoned; });
            if (wait->done)
                return;
            // At quit the main thread waits for this caller's queue and never gets to
            // the block: give up, unless it has begun.
            if (wait->abandoned || (!wait->started && !queueshutdown::isRunning())) {
                wait->abandoned = true;
                lock.unlock();
                queueshutdown::refused(label(), queueshutdown::Submission::Sync);
                return;
            }
        }
    }

    void barrierAsync(Block block) override { async(std::move(block)); }
    void barrierSync(const Block& block) override { sync(block); }
    bool isCurrent() const override { return isMainThread(); }

private:
    // `dropped` runs instead of the block when shutdown came first.
    void post(Block block, Block dropped = nullptr)
    {
        if (!QCoreApplication::instance()) {
            qCWarning(lcDispatchQueue, "DispatchQueue: no application object; a block for the main queue is dropped");
            return;
        }
        auto run = [this, block = std::move(block), dropped, generation = queueshutdown::generation()] {
            if (!queueshutdown::isRunning() || generation != queueshutdown::generation()) {
                if (dropped)
                    dropped();
                return;
            }
            queuecontext::Scope scope(this, weak_from_this());
            queuecontext::runGuarded(block, label());
        };
        const bool posted = applicationgate::pass([&run] { handover::postToMain(std::move(run)); });
        if (!posted && dropped)
            dropped(); // the application object is going away
    }
};

// One of the global concurrent queues: a Qt thread pool. A sync block runs on
// the calling thread, as a concurrent queue allows.
class GlobalQueue final : public DispatchQueue {
public:
    // `ownPool`: the pool lives as long as the process, unlike Qt's global pool.
    GlobalQueue(QString label, QThreadPool* pool, bool ownPool, int poolPriority)
        : label_(std::move(label)), pool_(pool), ownPool_(ownPool), poolPriority_(poolPriority)
    {
    }

    QString label() const override { return label_; }
    Kind kind() const override { return Kind::Concurrent; }

    AtQuit atQuit() const override { return AtQuit::Drop; }
    bool isStopped() const override { return DispatchShutdown::phase() == DispatchShutdown::Phase::Ended; }

    void async(Block block) override
    {
        if (!queueshutdown::admitUncounted(label_, "a block"))
            return;
        // Counted only once it starts: a block still waiting for a pool thread at
        // quit is dropped.
        auto task = [this, block = std::move(block), generation = queueshutdown::generation()] {
            if (!queueshutdown::beginTask(generation))
                return;
            {
                queueshutdown::CountedScope counted;
                queuecontext::Scope scope(this, weak_from_this());
                queuecontext::runGuarded(block, label_);
            }
            queueshutdown::finished();
        };
        if (ownPool_)
            handover::startOnPool(pool_, std::move(task), poolPriority_);
        else
            applicationgate::pass([&] { handover::startOnPool(pool_, std::move(task), poolPriority_); });
    }

    void sync(const Block& block) override
    {
        if (!queueshutdown::admit(label_, AtQuit::Drop, queueshutdown::Submission::Sync))
            return;
        {
            queueshutdown::CountedScope counted;
            queuecontext::Scope scope(this, weak_from_this());
            queuecontext::runGuarded(block, label_);
        }
        queueshutdown::finished();
    }

    // Barriers mean nothing on a global queue.
    void barrierAsync(Block block) override { async(std::move(block)); }
    void barrierSync(const Block& block) override { sync(block); }
    bool isCurrent() const override { return queuecontext::contains(this); }

private:
    QString label_;
    QThreadPool* pool_;
    bool ownPool_;
    int poolPriority_;
};

QThreadPool* lowPriorityPool()
{
    // Never destroyed, like Qt's global pool in practice: blocks may still run at exit.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setThreadPriority(QThread::LowPriority);
        p->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        return p;
    }();
    return pool;
}

// Queues that live for the whole process are never destroyed: pool threads and the
// scheduler may still hand them blocks while static objects are torn down.
template <typename Make>
const std::shared_ptr<DispatchQueue>& immortal(Make make)
{
    return *new std::shared_ptr<DispatchQueue>(make());
}

} // namespace dispatchqueue_detail

std::shared_ptr<DispatchQueue> DispatchQueue::main()
{
    static const std::shared_ptr<DispatchQueue>& queue =
        dispatchqueue_detail::immortal([] { return std::make_shared<dispatchqueue_detail::MainQueue>(); });
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(Priority priority)
{
    using dispatchqueue_detail::GlobalQueue;
    switch (priority) {
    case Priority::Low: {
        static const std::shared_ptr<DispatchQueue>& low = dispatchqueue_detail::immortal([] {
            return std::make_shared<GlobalQueue>(QStringLiteral("global.low"), dispatchqueue_detail::lowPriorityPool(), true, 0);
        });
        return low;
    }
    case Priority::High: {
        static const std::shared_ptr<DispatchQueue>& high = dispatchqueue_detail::immortal([] {
            return std::make_shared<GlobalQueue>(QStringLiteral("global.high"), QThreadPool::globalInstance(), false, 1);
        });
        return high;
    }
    case Priority::Default:
        break;
    }
    static const std::shared_ptr<DispatchQueue>& normal = dispatchqueue_detail::immortal([] {
        return std::make_shared<GlobalQueue>(QStringLiteral("global.default"), QThreadPool::globalInstance(), false, 0);
    });
    return normal;
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(const QString& label, AtQuit atQuit)
{
    return SerialDispatchQueue::create(label, atQuit);
}

std::shared_ptr<DispatchQueue> DispatchQueue::concurrent(const QString& label, AtQuit atQuit)
{
    return ConcurrentDispatchQueue::create(label, atQuit);
}

std::shared_ptr<DispatchQueue> DispatchQueue::current()
{
    if (!queuecontext::empty())
        return queuecontext::innermost();
    return isMainThread() ? main() : nullptr;
}

bool DispatchQueue::isMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void DispatchQueue::after(double seconds, Block block)
{
    after(Clock::fromSeconds(seconds), std::move(block));
}

void DispatchQueue::after(std::chrono::nanoseconds delay, Block block)
{
    if (!queueshutdown::admitUncounted(label(), "a delayed block"))
        return;
    // Clamped to what Clock allows, so the due time cannot overflow.
    const auto due = Clock::monotonic() + std::clamp(delay, std::chrono::nanoseconds::zero(), Clock::fromSeconds(1e12));
    DelayScheduler::instance().schedule(due, [queue = shared_from_this(), block = std::move(block)]() mutable {
        queue->async(std::move(block));
    });
}

void dispatchMain(Block block)
{
    DispatchQueue::main()->async(std::move(block));
}

void dispatchGlobal(Block block)
{
    DispatchQueue::global()->async(std::move(block));
}

void dispatchMainAfter(double seconds, Block block)
{
    DispatchQueue::main()->after(seconds, std::move(block));
}

void dispatchGlobalAfter(double seconds, Block block)
{
    DispatchQueue::global()->after(seconds, std::move(block));
}

} // namespace platform
