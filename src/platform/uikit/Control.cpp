#include "platform/uikit/Control.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QMouseEvent>

namespace platform::ui {

Control::Control(QWidget* parent)
    : QWidget(parent)
{
    platform::assertMainThread();
    trackTouches(this);
}

Control::~Control() = default;

bool Control::isHighlighted() const
{
    platform::assertMainThread();
    return highlighted_;
}

bool Control::isSelected() const
{
    platform::assertMainThread();
    return selected_;
}

void Control::setSelected(bool selected)
{
    platform::assertMainThread();
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

bool Control::isTracking() const
{
    platform::assertMainThread();
    return isTrackingTouch(this);
}

int Control::addTarget(ControlEvents events, std::function<void()> action, QObject* context)
{
    platform::assertMainThread();
    return platform::ui::addTarget(this, events, std::move(action), context);
}

int Control::addTarget(ControlEvents events, std::function<void(QWidget*)> action, QObject* context)
{
    platform::assertMainThread();
    return platform::ui::addTarget(this, events, std::move(action), context);
}

void Control::removeTarget(int handle)
{
    platform::assertMainThread();
    platform::ui::removeTarget(this, handle);
}

void Control::sendActionsForControlEvents(ControlEvents events)
{
    platform::assertMainThread();
    platform::ui::sendActionsForControlEvents(this, events);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setHighlighted(true);
    event->accept();
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (isTracking())
        setHighlighted(rect().contains(event->position().toPoint()));
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setHighlighted(false);
    event->accept();
}

void Control::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setHighlighted(false);
    QWidget::changeEvent(event);
}

void Control::hideEvent(QHideEvent* event)
{
    setHighlighted(false);
    QWidget::hideEvent(event);
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
    Q_EMIT highlightedChanged(highlighted);
}

} // namespace platform::ui
