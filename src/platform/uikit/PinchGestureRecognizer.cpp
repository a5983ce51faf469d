#include "platform/uikit/PinchGestureRecognizer.h"

#include <QChildEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <QWidget>

namespace platform::ui {

PinchGestureRecognizer::PinchGestureRecognizer(QObject* parent)
    : GestureRecognizer(parent)
{
}

PinchGestureRecognizer::~PinchGestureRecognizer() = default;

double PinchGestureRecognizer::scale() const
{
    return scale_;
}

void PinchGestureRecognizer::setScale(double scale)
{
    scale_ = scale;
}

void PinchGestureRecognizer::setView(QWidget* view)
{
    GestureRecognizer::setView(view);
    if (!view)
        return;
    view->installEventFilter(this);
    for (QWidget* child : view->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void PinchGestureRecognizer::changeBy(double factor)
{
    if (state() != State::Began && !tryBegin()) {
        setState(State::Possible);
        return;
    }
    scale_ *= factor;
    Q_EMIT recognized();
}

bool PinchGestureRecognizer::eventFilter(QObject*, QEvent* event)
{
    if (!view() || !isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return false;
        changeBy(1.0 + WheelNotchFactor * wheel->angleDelta().y() / 120.0);
        setState(State::Possible);
        return true;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            changeBy(1.0 + gesture->value());
            return true;
        }
        if (gesture->gestureType() == Qt::EndNativeGesture)
            setState(State::Possible);
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform::ui
