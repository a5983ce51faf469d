#include "sync/VQPollSyncInitDataControl.h"

#include "platform/foundation/UserDefaults.h"
#include "sync/SyncService.h"

void VQPollSyncInitDataControl::clearPollInitData()
{
    SyncService::current()->clearPollInitData();
    platform::UserDefaults::standard().remove(QStringLiteral("PollInitData"));
}
