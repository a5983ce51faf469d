#include "foundation/time/VQDelay.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"

struct VQDelay::State {
    double listenningTime = 1.0;
    std::int32_t pushTimes = 0;
    std::function<void()> completion;

    void releasePush()
    {
        if (pushTimes < 1)
            return;
        if (--pushTimes == 0 && completion) {
            // A copy: the completion may replace itself or drop its owner.
            const std::function<void()> run = completion;
            run();
        }
    }
};

VQDelay::VQDelay() : state_(std::make_shared<State>()) {}

VQDelay::~VQDelay() = default;

double VQDelay::listenningTime() const
{
    platform::assertMainThread();
    return state_->listenningTime;
}

void VQDelay::setListenningTime(double listenningTime)
{
    platform::assertMainThread();
    state_->listenningTime = listenningTime;
}

std::int32_t VQDelay::pushTimes() const
{
    platform::assertMainThread();
    return state_->pushTimes;
}

void VQDelay::setTimeToPop(std::function<void()> completion)
{
    platform::assertMainThread();
    state_->completion = std::move(completion);
}

void VQDelay::push()
{
    platform::assertMainThread();
    ++state_->pushTimes;
    platform::DispatchQueue::main()->after(state_->listenningTime, [weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock())
            state->releasePush();
    });
}

void VQDelay::releasePush()
{
    platform::assertMainThread();
    state_->releasePush();
}
