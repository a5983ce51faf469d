#include "platform/dispatch/DispatchQueue.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/ConcurrentDispatchQueue.h"
#include "platform/dispatch/DelayScheduler.h"
#include "platform/dispatch/QueueContext.h"
#include "platform/dispatch/SerialDispatchQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>
#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace dispatchqueue_detail {

// The Qt main thread: blocks are posted to the application object.
class MainQueue final : public DispatchQueue {
public:
    QString label() const override { return QStringLiteral("main"); }
    Kind kind() const override { return Kind::Main; }

    void async(Block block) override
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            qWarning("DispatchQueue: no application object; a block for the main queue is dropped");
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [this, block = std::move(block)] {
                queuecontext::Scope scope(this, weak_from_this());
                queuecontext::runGuarded(block, label());
            },
            Qt::QueuedConnection);
    }

    void sync(const Block& block) override
    {
        if (isMainThread()) {
            queuecontext::Scope scope(this, weak_from_this());
            queuecontext::runGuarded(block, label());
            return;
        }
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        async([&] {
            queuecontext::runGuarded(block, label());
            // Notified under the lock: the waiter's locals must outlive this call.
            std::lock_guard lock(mutex);
            done = true;
            finished.notify_all();
        });
        if (!QCoreApplication::instance())
            return;
        std::unique_lock lock(mutex);
        finished.wait(lock, [&done] { return done; });
    }

    void barrierAsync(Block block) override { async(std::move(block)); }
    void barrierSync(const Block& block) override { sync(block); }
    bool isCurrent() const override { return isMainThread(); }
};

// One of the global concurrent queues: a Qt thread pool. A sync block runs on
// the calling thread, as a concurrent queue allows.
class GlobalQueue final : public DispatchQueue {
public:
    GlobalQueue(QString label, QThreadPool* pool, int poolPriority)
        : label_(std::move(label)), pool_(pool), poolPriority_(poolPriority)
    {
    }

    QString label() const override { return label_; }
    Kind kind() const override { return Kind::Concurrent; }

    void async(Block block) override
    {
        pool_->start(
            [this, block = std::move(block)] {
                queuecontext::Scope scope(this, weak_from_this());
                queuecontext::runGuarded(block, label_);
            },
            poolPriority_);
    }

    void sync(const Block& block) override
    {
        queuecontext::Scope scope(this, weak_from_this());
        queuecontext::runGuarded(block, label_);
    }

    // Barriers mean nothing on a global queue.
    void barrierAsync(Block block) override { async(std::move(block)); }
    void barrierSync(const Block& block) override { sync(block); }
    bool isCurrent() const override { return queuecontext::contains(this); }

private:
    QString label_;
    QThreadPool* pool_;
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
            return std::make_shared<GlobalQueue>(QStringLiteral("global.low"), dispatchqueue_detail::lowPriorityPool(), 0);
        });
        return low;
    }
    case Priority::High: {
        static const std::shared_ptr<DispatchQueue>& high = dispatchqueue_detail::immortal([] {
            return std::make_shared<GlobalQueue>(QStringLiteral("global.high"), QThreadPool::globalInstance(), 1);
        });
        return high;
    }
    case Priority::Default:
        break;
    }
    static const std::shared_ptr<DispatchQueue>& normal = dispatchqueue_detail::immortal([] {
        return std::make_shared<GlobalQueue>(QStringLiteral("global.default"), QThreadPool::globalInstance(), 0);
    });
    return normal;
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(const QString& label)
{
    return SerialDispatchQueue::create(label);
}

std::shared_ptr<DispatchQueue> DispatchQueue::concurrent(const QString& label)
{
    return ConcurrentDispatchQueue::create(label);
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
