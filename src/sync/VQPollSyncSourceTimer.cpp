#include "sync/VQPollSyncSourceTimer.h"

#include "sync/SyncService.h"

void VQPollSyncSourceTimer::cancelQuerySyncEntityKeys()
{
    SyncService::current()->cancelQuerySyncEntityKeys();
}

void VQPollSyncSourceTimer::cancelAddSyncConfirmed()
{
    SyncService::current()->cancelAddSyncConfirmed();
}
