#pragma once

#include <QEvent>
#include <QPointer>
#include <optional>

namespace platform::ui {

// Phase of the touch an input event carries. The mouse acts as a single
// finger: press begins, drag moves, release ends.
enum class TouchPhase {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Cancelled = 4,
};

// One user input event as the application saw it, after it was dispatched.
struct Event {
    // Where the input was first delivered; null when dispatching deleted it.
    QPointer<QObject> receiver;
    // Valid only during the call that hands the event over.
    const QEvent* event = nullptr;
    // The phase of (any one of) its touches; absent for input without touches
    // (keys, wheel, hovering mouse).
    std::optional<TouchPhase> touchPhase;

    QEvent::Type type() const { return event ? event->type() : QEvent::None; }
    bool hasTouch() const { return touchPhase.has_value(); }

    // Whether events of this type are user input the application reports.
    static bool isUserInput(QEvent::Type type);
    // The touch phase of an input event, if it carries a touch.
    static std::optional<TouchPhase> touchPhaseOf(const QEvent& event);
};

} // namespace platform::ui
