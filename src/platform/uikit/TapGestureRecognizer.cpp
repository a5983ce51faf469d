#include "platform/uikit/TapGestureRecognizer.h"

#include "platform/dispatch/DispatchQueue.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <cmath>
#include <algorithm>

namespace platform::ui {

namespace {
// A touch that wanders further than this is a drag, not a tap.
constexpr qreal TapSlop = 10;
}

TapGestureRecognizer::TapGestureRecognizer(QObject* parent)
    : GestureRecognizer(parent)
{
}

TapGestureRecognizer::~TapGestureRecognizer() = default;

int TapGestureRecognizer::numberOfTapsRequired() const
{
    return required_;
}

void TapGestureRecognizer::setNumberOfTapsRequired(int taps)
{
    required_ = std::max(1, taps);
}

void TapGestureRecognizer::requireToFail(TapGestureRecognizer* other)
{
    mustFail_ = other;
    if (!other)
        return;
    connect(other, &TapGestureRecognizer::failed, this, [this] {
        if (waitingForOther_) {
            waitingForOther_ = false;
            deliver();
        }
    });
    connect(other, &GestureRecognizer::recognized, this, [this] {
        waitingForOther_ = false;
        taps_ = 0;
    });
}

double TapGestureRecognizer::tapInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
}

QPointF TapGestureRecognizer::location() const
{
    return location_;
}

void TapGestureRecognizer::setView(QWidget* view)
{
    GestureRecognizer::setView(view);
    if (view)
        watch(view);
}

void TapGestureRecognizer::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TapGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* target = view();
    if (!target || !isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Views added later (a zoom layer) are watched as well.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watch(child);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressed_)
            break;
        pressed_ = true;
        pressAt_ = target->mapFromGlobal(mouse->globalPosition());
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = target->mapFromGlobal(mouse->globalPosition());
        if (pressed_ && std::hypot(at.x() - pressAt_.x(), at.y() - pressAt_.y()) > TapSlop) {
            pressed_ = false;
            if (taps_ > 0 || required_ > 1)
                fail();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_)
            break;
        pressed_ = false;
        location_ = target->mapFromGlobal(mouse->globalPosition());
        ++taps_;
        const quint64 series = ++series_;
        if (taps_ >= required_) {
            complete(mouse->timestamp());
            break;
        }
        // The series fails unless the next tap comes in time.
        QPointer<TapGestureRecognizer> self(this);
        dispatchMainAfter(tapInterval(), [self, series] {
            if (self && self->series_ == series && self->taps_ > 0 && !self->pressed_)
                self->fail();
        });
        break;
    }
    default:
        break;
    }
    Q_UNUSED(watched);
    return false;
}

void TapGestureRecognizer::fail()
{
    taps_ = 0;
    ++series_;
    setState(State::Failed);
    Q_EMIT failed();
    setState(State::Possible);
}

void TapGestureRecognizer::complete(quint64 stamp)
{
    taps_ = 0;
    ++series_;
    if (!mustFail_) {
        recognizedStamp_ = stamp;
        deliver();
        return;
    }
    // Decided once every recognizer has seen this release.
    waitingForOther_ = true;
    pendingStamp_ = stamp;
    QPointer<TapGestureRecognizer> self(this);
    dispatchMain([self] {
        if (self)
            self->checkOther();
    });
}

void TapGestureRecognizer::checkOther()
{
    if (!waitingForOther_)
        return;
    TapGestureRecognizer* other = mustFail_;
    if (other && other->recognizedStamp_ == pendingStamp_) {
        waitingForOther_ = false;
        return;
    }
    if (!other || (other->taps_ == 0 && !other->pressed_)) {
        waitingForOther_ = false;
        deliver();
    }
    // Otherwise the other's failure delivers this recognition.
}

void TapGestureRecognizer::deliver()
{
    if (!tryBegin()) {
        setState(State::Possible);
        return;
    }
    setState(State::Ended);
    Q_EMIT recognized();
    setState(State::Possible);
}

} // namespace platform::ui
