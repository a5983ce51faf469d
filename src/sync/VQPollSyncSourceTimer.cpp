#include "sync/VQPollSyncSourceTimer.h"

#include "platform/dispatch/DispatchSourceTimer.h"
#include "sync/SyncService.h"

#include <chrono>
#include <utility>

namespace vqpollsyncsourcetimer_detail {

std::shared_ptr<platform::DispatchSourceTimer> started(double seconds, platform::Block tick)
{
    auto timer = platform::DispatchSourceTimer::create(
        platform::DispatchQueue::global(platform::DispatchQueue::Priority::Low));
    timer->setTimer(std::chrono::nanoseconds(0),
                    std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)),
                    std::chrono::seconds(1));
    timer->setEventHandler(std::move(tick));
    timer->resume();
    return timer;
}

} // namespace vqpollsyncsourcetimer_detail

using namespace vqpollsyncsourcetimer_detail;

VQPollSyncSourceTimer& VQPollSyncSourceTimer::sharedInstance()
{
    static VQPollSyncSourceTimer instance;
    return instance;
}

void VQPollSyncSourceTimer::querySyncEntityKeysWithCallBack(platform::Block tick)
{
    auto timer = started(kKeysSeconds, std::move(tick));
    std::shared_ptr<platform::DispatchSourceTimer> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(keys_, std::move(timer));
    }
    if (previous)
        previous->cancel();
}

void VQPollSyncSourceTimer::resumeQuerySyncEntityKeys()
{
    std::lock_guard lock(mutex_);
    if (keys_ && keys_->suspensionCount() > 0)
        keys_->resume();
}

void VQPollSyncSourceTimer::suspendQuerySyncEntityKeys()
{
    std::lock_guard lock(mutex_);
    if (keys_)
        keys_->suspend();
}

void VQPollSyncSourceTimer::cancelQuerySyncEntityKeysTimer()
{
    std::shared_ptr<platform::DispatchSourceTimer> timer;
    {
        std::lock_guard lock(mutex_);
        timer = std::exchange(keys_, nullptr);
    }
    if (timer)
        timer->cancel();
}

void VQPollSyncSourceTimer::addSyncConfirmedWithCallBack(platform::Block tick)
{
    auto timer = started(kConfirmSeconds, std::move(tick));
    std::shared_ptr<platform::DispatchSourceTimer> previous;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(confirmations_, std::move(timer));
    }
    if (previous)
        previous->cancel();
}

void VQPollSyncSourceTimer::resumeAddSyncConfirmed()
{
    std::lock_guard lock(mutex_);
    if (confirmations_ && confirmations_->suspensionCount() > 0)
        confirmations_->resume();
}

void VQPollSyncSourceTimer::suspendAddSyncConfirmed()
{
    std::lock_guard lock(mutex_);
    if (confirmations_)
        confirmations_->suspend();
}

void VQPollSyncSourceTimer::cancelAddSyncConfirmedTimer()
{
    std::shared_ptr<platform::DispatchSourceTimer> timer;
    {
        std::lock_guard lock(mutex_);
        timer = std::exchange(confirmations_, nullptr);
    }
    if (timer)
        timer->cancel();
}

bool VQPollSyncSourceTimer::isQuerySyncEntityKeysRunning() const
{
    std::lock_guard lock(mutex_);
    return keys_ && !keys_->isCancelled();
}

bool VQPollSyncSourceTimer::isAddSyncConfirmedRunning() const
{
    std::lock_guard lock(mutex_);
    return confirmations_ && !confirmations_->isCancelled();
}

void VQPollSyncSourceTimer::cancelQuerySyncEntityKeys()
{
    SyncService::current()->cancelQuerySyncEntityKeys();
}

void VQPollSyncSourceTimer::cancelAddSyncConfirmed()
{
    SyncService::current()->cancelAddSyncConfirmed();
}
