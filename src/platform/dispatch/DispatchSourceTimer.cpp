#include "platform/dispatch/DispatchSourceTimer.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DelayScheduler.h"
#include "platform/dispatch/QueueContext.h"

#include <QtGlobal>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatchTimer, "ledrix.platform.dispatch")

namespace platform {

namespace dispatchsourcetimer_detail {

using Duration = Clock::Duration;

class SourceTimer final : public DispatchSourceTimer, public std::enable_shared_from_this<SourceTimer> {
public:
    explicit SourceTimer(std::shared_ptr<DispatchQueue> queue) : queue_(std::move(queue)) {}

    ~SourceTimer() override
    {
        std::lock_guard lock(mutex_);
        disarm();
    }

    void setTimer(Duration start, Duration interval, Duration leeway) override
    {
        const Duration cap = Clock::fromSeconds(1e12); // the longest delay Clock allows
        std::lock_guard lock(mutex_);
        if (cancelled_)
            return;
        disarm();
        nextDue_ = Clock::monotonic() + std::clamp(start, Duration::zero(), cap);
        interval_ = std::clamp(interval, Duration::zero(), cap);
        leeway_ = leeway;
        configured_ = true;
        arm();
    }

    void setEventHandler(Block handler) override
    {
        Block previous; // destroyed outside the lock: its captures may call back in
        std::lock_guard lock(mutex_);
        previous = std::move(handler_);
        handler_ = std::move(handler);
    }

    void resume() override
    {
        std::lock_guard lock(mutex_);
        if (suspendCount_ == 0) {
            qCWarning(lcDispatchTimer, "DispatchSourceTimer: resumed more often than suspended; ignored");
            return;
        }
        if (--suspendCount_ > 0 || cancelled_)
            return;
        arm();
        if (pending_ && !submitted_)
            submit();
    }

    void suspend() override
    {
        std::lock_guard lock(mutex_);
        if (++suspendCount_ == 1)
            disarm();
    }

    void cancel() override
    {
        Block dropped;
        std::unique_lock lock(mutex_);
        if (!cancelled_) {
            cancelled_ = true;
            pending_ = false;
            disarm();
            dropped = std::move(handler_);
            handler_ = nullptr;
        }
        if (inHandler_ && handlerThread_ != std::this_thread::get_id())
            handlerDone_.wait(lock, [this] { return !inHandler_; });
    }

    bool isCancelled() const override
    {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

    int suspensionCount() const override
    {
        std::lock_guard lock(mutex_);
        return suspendCount_;
    }

private:
    // Under mutex_: asks the scheduler for the next firing if the timer should run.
    void arm()
    {
        if (cancelled_ || suspendCount_ > 0 || !configured_ || scheduledId_ != 0)
            return;
        const std::uint64_t generation = ++generation_;
        const Duration due = nextDue_;
        scheduledId_ = DelayScheduler::instance().schedule(
            due, [weak = weak_from_this(), generation, due] {
                if (auto timer = weak.lock())
                    timer->fire(generation, due);
            });
    }

    // Under mutex_.
    void disarm()
    {
        if (scheduledId_ == 0)
            return;
        DelayScheduler::instance().cancel(scheduledId_);
        scheduledId_ = 0;
        ++generation_;
    }

    // Under mutex_: one handler call goes to the queue.
    void submit()
    {
        submitted_ = true;
        queue_->async([weak = weak_from_this()] {
            if (auto timer = weak.lock())
                timer->runHandler();
        });
    }

    // From the scheduler: the firing due at `due` has come.
    void fire(std::uint64_t generation, Duration due)
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_ || scheduledId_ == 0)
            return; // disarmed or re-armed meanwhile
        scheduledId_ = 0;
        if (cancelled_ || suspendCount_ > 0)
            return;
        if (submitted_)
            pending_ = true; // merges into one later call
        else
            submit();
        if (interval_ <= Duration::zero()) {
            configured_ = false; // one-shot: done
            return;
        }
        // Stay on the grid; periods missed while the process lagged merge into this firing.
        const Duration now = Clock::monotonic();
        const auto missed = now > due ? (now - due) / interval_ : 0;
        nextDue_ = due + (missed + 1) * interval_;
        arm();
    }

    // On the queue.
    void runHandler()
    {
        Block handler;
        {
            std::lock_guard lock(mutex_);
            if (cancelled_ || suspendCount_ > 0 || !handler_) {
                // Suspended before the call began: it is delivered at resume.
                pending_ = !cancelled_ && suspendCount_ > 0;
                submitted_ = false;
                return;
            }
            pending_ = false; // firings due before the call began are covered by it
            inHandler_ = true;
            handlerThread_ = std::this_thread::get_id();
            handler = handler_;
        }
        queuecontext::runGuarded(handler, queue_->label());
        handler = nullptr;
        std::lock_guard lock(mutex_);
        inHandler_ = false;
        handlerThread_ = std::thread::id();
        if (pending_ && !cancelled_ && suspendCount_ == 0)
            submit();
        else
            submitted_ = false;
        handlerDone_.notify_all();
    }

    const std::shared_ptr<DispatchQueue> queue_;
    mutable std::mutex mutex_;
    std::condition_variable handlerDone_;
    Block handler_;
    Duration nextDue_{0};
    Duration interval_{0};
    Duration leeway_{0};
    bool configured_ = false;
    int suspendCount_ = 1;
    bool cancelled_ = false;
    DelayScheduler::Id scheduledId_ = 0;
    std::uint64_t generation_ = 0;
    bool submitted_ = false; // a handler call is queued or running
    bool pending_ = false;   // a firing waits for the next call
    bool inHandler_ = false;
    std::thread::id handlerThread_;
};

} // namespace dispatchsourcetimer_detail

std::shared_ptr<DispatchSourceTimer> DispatchSourceTimer::create(std::shared_ptr<DispatchQueue> queue)
{
    return std::make_shared<dispatchsourcetimer_detail::SourceTimer>(std::move(queue));
}

} // namespace platform
