#include "platform/uikit/ControlEvents.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace controlevents_detail {

constexpr char ActionsName[] = "ledrix_control_actions";
constexpr char TrackerName[] = "ledrix_touch_tracker";

using platform::ui::ControlEvent;
using platform::ui::ControlEvents;

// Follows one touch (mouse press to release) on a widget and sends the
// touch control events for it.
class TouchTracker : public QObject {
public:
    explicit TouchTracker(QWidget* control)
        : QObject(control)
        , control_(control)
    {
        setObjectName(QLatin1String(TrackerName));
        control->installEventFilter(this);
    }

    bool tracking() const { return tracking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !control_->isEnabled())
                return false;
            tracking_ = true;
            inside_ = true;
            ControlEvents events = ControlEvent::TouchDown;
            if (event->type() == QEvent::MouseButtonDblClick)
                events |= ControlEvent::TouchDownRepeat;
            return send(events);
        }
        case QEvent::MouseMove: {
            if (!tracking_)
                return false;
            const bool inside = control_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            ControlEvents events = inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside;
            if (inside != inside_)
                events |= inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit;
            inside_ = inside;
            return send(events);
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!tracking_ || mouse->button() != Qt::LeftButton)
                return false;
            tracking_ = false;
            const bool inside = control_->rect().contains(mouse->position().toPoint());
            return send(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
        }
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (tracking_ && (!control_->isVisible() || !control_->isEnabled())) {
                tracking_ = false;
                return send(ControlEvent::TouchCancel);
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Answers true (swallowing the event) when an action deleted the control.
    bool send(ControlEvents events)
    {
        QPointer<QWidget> guard(control_);
        platform::ui::sendActionsForControlEvents(control_, events);
        return !guard;
    }

    QWidget* control_;
    bool tracking_ = false;
    bool inside_ = false;
};

} // namespace controlevents_detail

namespace platform::ui {

ControlActions::ControlActions(QWidget* control)
    : QObject(control)
    , control_(control)
{
    setObjectName(QLatin1String(controlevents_detail::ActionsName));
}

ControlActions* ControlActions::of(QWidget* control)
{
    platform::assertMainThread();
    if (!control)
        return nullptr;
    if (ControlActions* found = find(control))
        return found;
    return new ControlActions(control);
}

ControlActions* ControlActions::find(const QWidget* control)
{
    platform::assertMainThread();
    if (!control)
        return nullptr;
    return control->findChild<ControlActions*>(QLatin1String(controlevents_detail::ActionsName),
                                               Qt::FindDirectChildrenOnly);
}

int ControlActions::addAction(ControlEvents events, Action action, QObject* context)
{
    platform::assertMainThread();
    if (!action || !events)
        return 0;
    Entry entry;
    entry.handle = nextHandle_++;
    entry.events = events;
    entry.action = std::move(action);
    entry.context = context;
    entry.hasContext = context != nullptr;
    entries_.push_back(std::move(entry));
    return entries_.back().handle;
}

void ControlActions::removeAction(int handle)
{
    platform::assertMainThread();
    std::erase_if(entries_, [handle](const Entry& entry) { return entry.handle == handle; });
}

void ControlActions::removeActions(ControlEvents events)
{
    platform::assertMainThread();
    for (Entry& entry : entries_)
        entry.events &= ~events;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.events; });
}

ControlEvents ControlActions::allControlEvents() const
{
    platform::assertMainThread();
    ControlEvents all;
    for (const Entry& entry : entries_) {
        if (!entry.hasContext || entry.context)
            all |= entry.events;
    }
    return all;
}

void ControlActions::sendActions(ControlEvents events)
{
    platform::assertMainThread();
    // Handles first: actions may change the list or delete the control.
    std::vector<int> due;
    for (const Entry& entry : entries_) {
        if (entry.events & events)
            due.push_back(entry.handle);
    }
    QPointer<ControlActions> guard(this);
    for (int handle : due) {
        if (!guard || !control_)
            return;
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [handle](const Entry& entry) { return entry.handle == handle; });
        if (it == entries_.end())
            continue;
        if (it->hasContext && !it->context) {
            entries_.erase(it);
            continue;
        }
        Action action = it->action; // the entry may go while it runs
        action(control_);
    }
}

int addTarget(QWidget* control, ControlEvents events, std::function<void()> action, QObject* context)
{
    if (!control || !action)
        return 0;
    return ControlActions::of(control)->addAction(
        events, [action = std::move(action)](QWidget*) { action(); }, context);
}

int addTarget(QWidget* control, ControlEvents events, std::function<void(QWidget*)> action, QObject* context)
{
    platform::assertMainThread();
    if (!control || !action)
        return 0;
    return ControlActions::of(control)->addAction(events, std::move(action), context);
}

void removeTarget(QWidget* control, int handle)
{
    if (ControlActions* actions = ControlActions::find(control))
        actions->removeAction(handle);
}

void sendActionsForControlEvents(QWidget* control, ControlEvents events)
{
    if (ControlActions* actions = ControlActions::find(control))
        actions->sendActions(events);
}

void trackTouches(QWidget* control)
{
    if (!control || control->findChild<QObject*>(QLatin1String(controlevents_detail::TrackerName),
                                                 Qt::FindDirectChildrenOnly))
        return;
    new controlevents_detail::TouchTracker(control);
}

bool isTrackingTouch(const QWidget* control)
{
    if (!control)
        return false;
    auto* tracker = static_cast<controlevents_detail::TouchTracker*>(control->findChild<QObject*>(
        QLatin1String(controlevents_detail::TrackerName), Qt::FindDirectChildrenOnly));
    return tracker && tracker->tracking();
}

} // namespace platform::ui
