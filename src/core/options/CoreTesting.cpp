#include "core/options/CoreTesting.h"

#include "core/options/VQAppContext.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQDeviceInfo.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQOptionControl.h"
#include "core/options/VQNConfigControl.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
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
