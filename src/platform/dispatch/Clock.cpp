#include "platform/dispatch/Clock.h"

#include "platform/dispatch/DelayScheduler.h"

#include <QtGlobal>
#include <cmath>
#include <mutex>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatchClock, "ledrix.platform.dispatch")

namespace platform {

namespace clock_detail {

struct State {
    std::mutex mutex;
    bool manual = false;
    // Real mode: monotonic = steady_clock + offset (offset keeps time from going
    // backwards after a manual stretch).
    Clock::Duration offset{0};
    // Manual mode: the stopped monotonic time, and the wall time it corresponds to.
    Clock::Duration frozen{0};
    Clock::Duration wallBaseMono{0};
    std::int64_t wallBaseMSecs = 0;
};

State& state()
{
    static State* s = new State; // never destroyed: read by worker threads up to exit
    return *s;
}

Clock::Duration steadyNow()
{
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

std::int64_t manualWallMSecs(const State& s)
{
    return s.wallBaseMSecs + std::chrono::duration_cast<std::chrono::milliseconds>(s.frozen - s.wallBaseMono).count();
}

} // namespace clock_detail

QDateTime Clock::now()
{
    auto& s = clock_detail::state();
    std::int64_t msecs = 0;
    {
        std::lock_guard lock(s.mutex);
        if (!s.manual)
            return QDateTime::currentDateTime();
        msecs = clock_detail::manualWallMSecs(s);
    }
    return QDateTime::fromMSecsSinceEpoch(msecs);
}

std::int64_t Clock::nowMSecsSinceEpoch()
{
    auto& s = clock_detail::state();
    std::lock_guard lock(s.mutex);
    if (!s.manual)
        return QDateTime::currentMSecsSinceEpoch();
    return clock_detail::manualWallMSecs(s);
}

Clock::Duration Clock::monotonic()
{
    auto& s = clock_detail::state();
    std::lock_guard lock(s.mutex);
    return s.manual ? s.frozen : clock_detail::steadyNow() + s.offset;
}

void Clock::setManual(const QDateTime& wallTime)
{
    auto& s = clock_detail::state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.manual) {
            s.frozen = clock_detail::steadyNow() + s.offset;
            s.manual = true;
        }
        s.wallBaseMono = s.frozen;
        s.wallBaseMSecs = wallTime.toMSecsSinceEpoch();
    }
    DelayScheduler::instance().clockChanged();
}

void Clock::advance(Duration by)
{
    if (by < Duration::zero()) {
        qCWarning(lcDispatchClock, "Clock::advance: negative step ignored");
        return;
    }
    DelayScheduler::instance().advanceManual(by);
}

void Clock::advanceSeconds(double seconds)
{
    advance(fromSeconds(seconds));
}

void Clock::setReal()
{
    auto& s = clock_detail::state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.manual)
            return;
        s.offset = s.frozen - clock_detail::steadyNow();
        s.manual = false;
    }
    DelayScheduler::instance().clockChanged();
}

bool Clock::isManual()
{
    auto& s = clock_detail::state();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

Clock::Duration Clock::fromSeconds(double seconds)
{
    if (!(seconds > 0))
        return Duration::zero();
    // Capped near 95 years, so that adding it to a clock reading cannot overflow.
    constexpr double maxSeconds = 3.0e9;
    if (seconds >= maxSeconds || std::isinf(seconds))
        return std::chrono::duration_cast<Duration>(std::chrono::seconds(static_cast<std::int64_t>(maxSeconds)));
    return Duration(static_cast<std::int64_t>(seconds * 1e9));
}

void Clock::moveManualTo(Duration monotonicTime)
{
    auto& s = clock_detail::state();
    std::lock_guard lock(s.mutex);
    if (s.manual && monotonicTime > s.frozen)
        s.frozen = monotonicTime;
}

} // namespace platform
