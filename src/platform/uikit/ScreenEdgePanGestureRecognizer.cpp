#include "platform/uikit/ScreenEdgePanGestureRecognizer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

namespace platform::ui {

ScreenEdgePanGestureRecognizer::ScreenEdgePanGestureRecognizer(QObject* parent)
    : GestureRecognizer(parent)
{
}

ScreenEdgePanGestureRecognizer::~ScreenEdgePanGestureRecognizer() = default;

void ScreenEdgePanGestureRecognizer::setView(QWidget* view)
{
    GestureRecognizer::setView(view);
    // The swipe may start on any widget of the view, and those accept the
    // press themselves: watch the input on its way to them.
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
        if (view)
            app->installEventFilter(this);
    }
}

bool ScreenEdgePanGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    QWidget* area = view();
    if (!area || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != area && !area->isAncestorOf(widget))
        return false;
    // A press travels up the parents it is not accepted by: every step sees
    // the same event, so each step below must give the same result again.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint position = area->mapFromGlobal(mouse->globalPosition().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            break;
        tracking_ = isEnabled() && position.x() >= 0 && position.x() <= EdgeWidth;
        start_ = position;
        setState(State::Possible);
        break;
    case QEvent::MouseMove: {
        if (!tracking_ || state() != State::Possible)
            break;
        const QPoint delta = position - start_;
        if (std::abs(delta.x()) < BeginDistance && std::abs(delta.y()) < BeginDistance)
            break;
        if (delta.x() > std::abs(delta.y()))
            tryBegin();
        else
            setState(State::Failed);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!tracking_)
            break;
        tracking_ = false;
        if (state() == State::Began) {
            const bool farEnough = position.x() - start_.x() >= area->width() / 4;
            setState(farEnough && isEnabled() ? State::Ended : State::Cancelled);
            if (state() == State::Ended)
                Q_EMIT recognized();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::ui
