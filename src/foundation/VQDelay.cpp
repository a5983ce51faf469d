#include "foundation/VQDelay.h"

#include "platform/dispatch/DispatchQueue.h"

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
    return state_->listenningTime;
}

void VQDelay::setListenningTime(double listenningTime)
{
    state_->listenningTime = listenningTime;
}

std::int32_t VQDelay::pushTimes() const
{
    return state_->pushTimes;
}

void VQDelay::setTimeToPop(std::function<void()> completion)
{
    state_->completion = std::move(completion);
}

void VQDelay::push()
{
    ++state_->pushTimes;
    platform::DispatchQueue::main()->after(state_->listenningTime, [weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock())
            state->releasePush();
    });
}

void VQDelay::releasePush()
{
    state_->releasePush();
}
