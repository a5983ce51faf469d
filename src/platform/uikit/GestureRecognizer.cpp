#include "platform/uikit/GestureRecognizer.h"

#include "platform/uikit/GestureRecognizerDelegate.h"

#include <QWidget>

namespace platform::ui {

GestureRecognizer::GestureRecognizer(QObject* parent)
    : QObject(parent)
{
}

GestureRecognizer::~GestureRecognizer() = default;

bool GestureRecognizer::isEnabled() const
{
    return enabled_;
}

void GestureRecognizer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled && state_ == State::Began)
        state_ = State::Cancelled;
}

GestureRecognizerDelegate* GestureRecognizer::delegate() const
{
    if (delegateIsObject_ && delegateObject_.isNull())
        return nullptr;
    return delegate_;
}

void GestureRecognizer::setDelegate(GestureRecognizerDelegate* delegate)
{
    delegate_ = delegate;
    delegateObject_ = delegate ? dynamic_cast<QObject*>(delegate) : nullptr;
    delegateIsObject_ = !delegateObject_.isNull();
}

QWidget* GestureRecognizer::view() const
{
    return view_;
}

void GestureRecognizer::setView(QWidget* view)
{
    view_ = view;
}

void GestureRecognizer::setBeginCondition(std::function<bool()> condition)
{
    beginCondition_ = std::move(condition);
}

GestureRecognizer::State GestureRecognizer::state() const
{
    return state_;
}

bool GestureRecognizer::tryBegin()
{
    bool allowed = enabled_ && (!beginCondition_ || beginCondition_());
    if (allowed) {
        if (GestureRecognizerDelegate* d = delegate())
            allowed = d->gestureRecognizerShouldBegin(this);
    }
    state_ = allowed ? State::Began : State::Failed;
    return allowed;
}

void GestureRecognizer::setState(State state)
{
    state_ = state;
}

} // namespace platform::ui
