#include "core/neighbours/VQNTradeVersionControl.h"

#include "core/database/LocalDataWipe.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UserDefaults.h"

VQNTradeVersionControl::VQNTradeVersionControl()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("VQNTradeVersionControl")))
{
}

VQNTradeVersionControl& VQNTradeVersionControl::sharedInstance()
{
    static VQNTradeVersionControl instance;
    return instance;
}

void VQNTradeVersionControl::clearVerison()
{
    VQNTradeVersionControl& control = sharedInstance();
    control.queue_->async([&control] {
        control.versionType_ = kNoVersionType;
        platform::UserDefaults::standard().remove(QStringLiteral("version"));
    });
}

std::int64_t VQNTradeVersionControl::currentVersionType()
{
    VQNTradeVersionControl& control = sharedInstance();
    std::int64_t type = kNoVersionType;
    control.queue_->sync([&] { type = control.versionType_; });
    return type;
}

// Registered at start: the wipe's log-off step that forgets the stored edition
// (no table; the reset only schedules work on the control's own queue).
namespace vqntradeversioncontrol_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQNTradeVersionControl, {}, [](DBConnection&) {
    VQNTradeVersionControl::clearVerison();
    return true;
});
} // namespace vqntradeversioncontrol_registration
