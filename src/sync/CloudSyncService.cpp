#include "sync/CloudSyncService.h"

#include "platform/dispatch/DispatchQueue.h"
#include "sync/VQPollSyncControl.h"
#include "sync/VQPollSyncInitDataControl.h"
#include "sync/VQSyncHandler.h"

#include <utility>

void CloudSyncService::syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock failure)
{
    // Started from any thread; the download and its blocks belong to the main queue.
    platform::dispatchMain([progress = std::move(progress), success = std::move(success),
                            failure = std::move(failure)]() mutable {
        VQSyncHandler::runInitialSync(std::move(progress), std::move(success), std::move(failure));
    });
}

void CloudSyncService::handleLocalSyncData()
{
    VQSyncHandler::sharedInstance().replayLocalSyncData();
}

void CloudSyncService::cancelQuerySyncEntityKeys()
{
    VQPollSyncControl::cancelQuerySyncEntityKeys();
}

void CloudSyncService::cancelAddSyncConfirmed()
{
    VQPollSyncControl::cancelAddSyncConfirmed();
}

void CloudSyncService::clearPollInitData()
{
    VQPollSyncInitDataControl::sharedInstance().clearMemory();
}
