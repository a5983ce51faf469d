#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace platform::ui {

// The events a control reports to the actions registered on it, as fixed
// bits (editing changed is 1 << 17) that combine into masks.
enum class ControlEvent : quint32 {
    TouchDown = 1u << 0,
    TouchDownRepeat = 1u << 1,
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchDragEnter = 1u << 4,
    TouchDragExit = 1u << 5,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    PrimaryActionTriggered = 1u << 13,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,
    AllTouchEvents = 0x00000FFFu,
    AllEditingEvents = 0x000F0000u,
    AllEvents = 0xFFFFFFFFu,
};
Q_DECLARE_FLAGS(ControlEvents, ControlEvent)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlEvents)

// The actions registered on one control, by event. Made on first use as a
// child of the control, so it goes with it. Actions run in the order they
// were added; an action may add or remove actions, or delete the control,
// while the others run. Main thread only.
class ControlActions : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* sender)>;

    // The control's actions, made when missing.
    static ControlActions* of(QWidget* control);
    // The control's actions, or null when none were ever added.
    static ControlActions* find(const QWidget* control);

    // Runs `action` for each of `events` the control sends. With a context,
    // the action is dropped when the context is destroyed (handlers that hold
    // their owner weakly). Answers a handle for removeAction().
    int addAction(ControlEvents events, Action action, QObject* context = nullptr);
    void removeAction(int handle);
    // Drops every action registered for any of these events.
    void removeActions(ControlEvents events);
    // The events that have at least one action.
    ControlEvents allControlEvents() const;

    // Runs every action registered for any of the events, once each.
    void sendActions(ControlEvents events);

private:
    explicit ControlActions(QWidget* control);

    struct Entry {
        int handle = 0;
        ControlEvents events;
        Action action;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    QPointer<QWidget> control_;
    std::vector<Entry> entries_;
    int nextHandle_ = 1;
};

// Conveniences over ControlActions::of(control).
int addTarget(QWidget* control, ControlEvents events, std::function<void()> action, QObject* context = nullptr);
int addTarget(QWidget* control, ControlEvents events, std::function<void(QWidget*)> action,
              QObject* context = nullptr);
void removeTarget(QWidget* control, int handle);
// Runs the control's actions for the events; a control without actions does nothing.
void sendActionsForControlEvents(QWidget* control, ControlEvents events);

// Turns the mouse (acting as one finger) on the widget into touch
// events: TouchDown (with TouchDownRepeat on a double press) on a left press,
// TouchDragInside / TouchDragOutside while it moves, TouchDragEnter /
// TouchDragExit when it crosses the widget's edge, TouchUpInside /
// TouchUpOutside on release, TouchCancel when the widget hides or is disabled
// during the touch. Works for buttons and plain widgets alike; a disabled
// widget sends nothing. Installing twice changes nothing.
void trackTouches(QWidget* control);
// Whether a touch that began on the control is in progress.
bool isTrackingTouch(const QWidget* control);

} // namespace platform::ui
