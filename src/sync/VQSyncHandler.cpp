#include "sync/VQSyncHandler.h"

#include "core/options/VQAppContext.h"
#include "sync/SyncService.h"

#include <utility>

VQSyncHandler& VQSyncHandler::sharedInstance()
{
    SyncService::current()->prepare();
    static VQSyncHandler handler;
    return handler;
}

void VQSyncHandler::syncInitRequestWithCompleteBlock(SyncService::ProgressBlock progress,
                                                     SyncService::SuccessBlock success,
                                                     SyncService::FailureBlock failure)
{
    SyncService::current()->syncInitRequest(std::move(progress), std::move(success), std::move(failure));
}

void VQSyncHandler::syncInitRequest()
{
    SyncService::current()->syncInitRequest({}, {}, {});
}

void VQSyncHandler::updateSynchronizedDate(const QString& date)
{
    if (!date.isNull())
        VQAppContext::setSyncDate(date);
}

void VQSyncHandler::handleLocalSyncData()
{
    SyncService::current()->handleLocalSyncData();
}
