#include "platform/uikit/Event.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace platform::ui {

bool Event::isUserInput(QEvent::Type type)
{
    switch (type) {
    // A double click arrives as a second press plus a double-click event for
    // that same press, and a pen that nobody handles comes back as mouse
    // events: count the press and the mouse events only.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

std::optional<TouchPhase> Event::touchPhaseOf(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return TouchPhase::Began;
    case QEvent::MouseButtonRelease:
        return TouchPhase::Ended;
    case QEvent::MouseMove:
        // A mouse moving without a pressed button is hovering, not touching.
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton)
            return std::nullopt;
        return TouchPhase::Moved;
    case QEvent::TouchCancel:
        return TouchPhase::Cancelled;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto& touch = static_cast<const QTouchEvent&>(event);
        if (touch.points().isEmpty())
            return std::nullopt;
        switch (touch.points().first().state()) {
        case QEventPoint::Pressed:
            return TouchPhase::Began;
        case QEventPoint::Updated:
            return TouchPhase::Moved;
        case QEventPoint::Stationary:
            return TouchPhase::Stationary;
        case QEventPoint::Released:
            return TouchPhase::Ended;
        default:
            return std::nullopt;
        }
    }
    default:
        return std::nullopt;
    }
}

} // namespace platform::ui
