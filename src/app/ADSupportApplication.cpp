#include "app/ADSupportApplication.h"

#include "core/options/VQAppContext.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/foundation/NotificationCenter.h"
#include "settings/VQNAdModeSettingPicModel.h"

#include <QPointer>

ADSupportApplication::ADSupportApplication(int& argc, char** argv)
    : Application(argc, argv)
{
    platform::assertMainThread();
}

ADSupportApplication::~ADSupportApplication()
{
    if (myTimer_)
        myTimer_->cancel();
}

ADSupportApplication* ADSupportApplication::instance()
{
    platform::assertMainThread();
    return qobject_cast<ADSupportApplication*>(QCoreApplication::instance());
}

void ADSupportApplication::sendEvent(const platform::ui::Event& event)
{
    // The event has been dispatched already.
    if (!myTimer_)
        resetTimer();
    if (event.hasTouch()) {
        const platform::ui::TouchPhase phase = *event.touchPhase;
        if (phase == platform::ui::TouchPhase::Began || phase == platform::ui::TouchPhase::Ended)
            resetTimer();
    }
}

void ADSupportApplication::resetTimer()
{
    platform::assertMainThread();
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(kAPPStartHandleEvent));
    if (myTimer_)
        myTimer_->cancel();

    const VQNAdModeSettingPicModel model = VQNAdModeSettingPicModel::getModelFromDB();
    auto timer = platform::DispatchSourceTimer::create(platform::DispatchQueue::main());
    // An interval of 0 makes it fire once.
    timer->setTimer(platform::Clock::fromSeconds(static_cast<double>(model.waitTime)), std::chrono::nanoseconds(0),
                    std::chrono::nanoseconds(0));
    QPointer<ADSupportApplication> self(this);
    platform::DispatchSourceTimer* raw = timer.get();
    timer->setEventHandler([self, raw] {
        if (self && self->myTimer_.get() == raw)
            self->freeTimerNotificate(raw);
    });
    myTimer_ = timer;
    timer->resume();
}

void ADSupportApplication::freeTimerNotificate(platform::DispatchSourceTimer*)
{
    platform::assertMainThread();
    if (!VQAppContext::getIsSelfHelp())
        return;
    const VQNAdModeSettingPicModel model = VQNAdModeSettingPicModel::getModelFromDB();
    if (model.waitTime > 0 && !model.picList.isEmpty())
        platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(kUserEnterFreeTimeoutNotification));
}

std::shared_ptr<platform::DispatchSourceTimer> ADSupportApplication::myTimer() const
{
    platform::assertMainThread();
    return myTimer_;
}

void ADSupportApplication::setMyTimer(std::shared_ptr<platform::DispatchSourceTimer> timer)
{
    platform::assertMainThread();
    if (myTimer_ && myTimer_ != timer)
        myTimer_->cancel();
    myTimer_ = std::move(timer);
}
