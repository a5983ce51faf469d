#include "sync/VQSyncHandler.h"

#include "sync/SyncService.h"

VQSyncHandler& VQSyncHandler::sharedInstance()
{
    SyncService::current()->prepare();
    static VQSyncHandler handler;
    return handler;
}
