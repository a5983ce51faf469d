#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>

namespace platform {

// Every reading of "now" goes through here so that tests can set and advance
// time instead of sleeping. In real mode the wall clock is the system's and the
// monotonic clock follows steady_clock; in manual mode both stand still until a
// test moves them, and moving them fires every delayed block and timer that falls due.
//
// The monotonic clock never goes backwards, not even across setManual()/setReal():
// work scheduled in one mode keeps its remaining delay in the other.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    // Current wall-clock date and time, in the local time zone of the process.
    static QDateTime now();
    // Milliseconds since the Unix epoch.
    static std::int64_t nowMSecsSinceEpoch();
    // Monotonic time, for delays and timers.
    static Duration monotonic();

    // Tests: stop the clock at the given wall time. From now on delayed work fires
    // only when it is already due or when advance() moves time past it.
    static void setManual(const QDateTime& wallTime);
    // Tests: move manual time forward, handing due work to its queue in order of
    // due time; while each item is handed over, the clock reads its due time.
    // advance() does not wait for the handed-over blocks to run.
    static void advance(Duration by);
    static void advanceSeconds(double seconds);
    // Back to the real clocks; pending work keeps its remaining delay.
    static void setReal();
    static bool isManual();

    // Seconds as a delay: truncated to whole nanoseconds; negative or NaN is 0.
    static Duration fromSeconds(double seconds);

private:
    friend class DelayScheduler;
    // Manual mode only: moves the stopped clock forward to the given monotonic time.
    static void moveManualTo(Duration monotonicTime);
};

} // namespace platform
