#include "platform/uikit/ViewAnimation.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QObject>
#include <QPointer>
#include <algorithm>

namespace platform::ui {

namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
}

struct ViewAnimation::State {
    QPointer<QObject> owner;
    Clock::Duration start{};
    Clock::Duration length{};
    Step step;
    Completion completion;
    bool running = true;

    void finish(bool finished)
    {
        if (!running)
            return;
        running = false;
        Step s = std::move(step);
        Completion c = std::move(completion);
        if (!owner)
            return;
        if (finished && s)
            s(1.0);
        if (owner && c)
            c(finished);
    }
};

ViewAnimation::ViewAnimation() = default;
ViewAnimation::~ViewAnimation() = default;

namespace {

void scheduleFrame(const std::shared_ptr<ViewAnimation::State>& state);

void frame(const std::weak_ptr<ViewAnimation::State>& weak)
{
    auto state = weak.lock();
    if (!state || !state->running)
        return;
    if (!state->owner) {
        state->running = false;
        return;
    }
    const auto elapsed = Clock::monotonic() - state->start;
    if (elapsed >= state->length) {
        state->finish(true);
        return;
    }
    const double t = std::clamp(double(elapsed.count()) / double(state->length.count()), 0.0, 1.0);
    if (state->step)
        state->step(t);
    scheduleFrame(state);
}

void scheduleFrame(const std::shared_ptr<ViewAnimation::State>& state)
{
    std::weak_ptr<ViewAnimation::State> weak = state;
    dispatchMainAfter(FrameSeconds, [weak] { frame(weak); });
}

} // namespace

std::shared_ptr<ViewAnimation> ViewAnimation::animate(QObject* owner, double seconds, Step step,
                                                      Completion completion)
{
    std::shared_ptr<ViewAnimation> animation(new ViewAnimation);
    auto state = std::make_shared<State>();
    state->owner = owner;
    state->start = Clock::monotonic();
    state->length = Clock::fromSeconds(seconds);
    state->step = std::move(step);
    state->completion = std::move(completion);
    animation->state_ = state;
    // The state lives until the end even when the caller drops the handle.
    if (state->length.count() <= 0) {
        dispatchMain([state] { state->finish(true); });
        return animation;
    }
    if (state->step)
        state->step(0.0);
    scheduleFrame(state);
    dispatchMainAfter(seconds, [state] { state->finish(true); });
    return animation;
}

void ViewAnimation::stop()
{
    state_->finish(false);
}

bool ViewAnimation::isRunning() const
{
    return state_->running;
}

} // namespace platform::ui
