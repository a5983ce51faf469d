#include "core/CoreTesting.h"

#include "core/VQAppContext.h"
#include "core/VQDBUpdateManager.h"
#include "core/VQDatabase.h"
#include "core/VQDeviceInfo.h"
#include "core/VQOptionDao.h"
#include "core/VQOptionControl.h"
#include "core/VQNConfigControl.h"
#include "core/VQUserConfigAssist.h"
#include "foundation/VQInternationalControl.h"
#include "platform/dispatch/DispatchShutdown.h"

namespace core {

void resetForTesting()
{
    // A process that shut down starts again.
    platform::DispatchShutdown::restartForTesting();
    VQAppContext::resetForTesting(); // first: its queued writes still reach the database
    VQAppContext::resetUserOptionsForTesting();
    VQOptionDao::resetForTesting();
    VQUserConfigAssist::clearCache();
    VQOptionControl::resetForTesting();
    VQNConfigControl::resetForTesting();
    VQDatabase::resetForTesting();
    VQDeviceInfo::resetForTesting();
    VQDBUpdateManager::resetForTesting();
    VQInternationalControl::resetForTesting();
}

} // namespace core
