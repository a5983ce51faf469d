#include "foundation/time/VQSourceTimer.h"

#include "platform/dispatch/Clock.h"

#include <chrono>

VQSourceTimer::Timer VQSourceTimer::sourceTimerWithSeconds(double seconds, std::function<void()> callBack)
{
    using namespace std::chrono_literals;
    Timer timer = platform::DispatchSourceTimer::create(
        platform::DispatchQueue::global(platform::DispatchQueue::Priority::Low));
    // The interval is truncated to whole nanoseconds; the leeway lets wake-ups group.
    timer->setTimer(0ns, platform::Clock::fromSeconds(seconds), 1s);
    timer->setEventHandler(std::move(callBack));
    return timer;
}

void VQSourceTimer::resumeSourceTimer(const Timer& timer)
{
    if (timer)
        timer->resume();
}

void VQSourceTimer::suspendSourceTimer(const Timer& timer)
{
    if (timer)
        timer->suspend();
}

void VQSourceTimer::cancelSourceTimer(const Timer& timer)
{
    if (timer)
        timer->cancel();
}
