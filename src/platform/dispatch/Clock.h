#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>

namespace platform {

// Every reading of "now" goes through here so that tests can set and advance
// time instead of sleeping. In real mode the wall clock is the system's and the
// monotonic clock is steady_clock; in manual mode both stand still until a test
// moves them, and moving them fires every delayed block and timer that falls due.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    // Current wall-clock date and time (local time zone of the process).
    static QDateTime now();
    // Milliseconds since the Unix epoch.
    static std::int64_t nowMSecsSinceEpoch();
    // Monotonic time, for delays and timers.
    static Duration monotonic();

    // Tests: stop the clock at the given wall time. Delays scheduled from now on
    // fire only through advance().
    static void setManual(const QDateTime& wallTime);
    // Tests: move manual time forward, firing due work in order of due time.
    // Each fired block is handed to its queue; advance() does not wait for it.
    static void advance(Duration by);
    static void advanceSeconds(double seconds);
    // Back to the real clocks (pending manual work is rescheduled on real time).
    static void setReal();
    static bool isManual();
};

} // namespace platform
