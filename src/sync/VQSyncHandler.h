#pragma once

#include "sync/SyncService.h"

#include <QString>

// Data synchronisation. Its work is done by the installed SyncService.
class VQSyncHandler {
public:
    // The one handler; every request lets the service finish its start-up if
    // it has not yet.
    static VQSyncHandler& sharedInstance();

    // Downloads every synchronised table; the blocks run on the main queue
    // (SyncService::syncInitRequest).
    static void syncInitRequestWithCompleteBlock(SyncService::ProgressBlock progress, SyncService::SuccessBlock success,
                                                 SyncService::FailureBlock failure);
    // The same download, reporting to nobody.
    static void syncInitRequest();
    // A text (not a null one) becomes the context's sync date.
    static void updateSynchronizedDate(const QString& date);
    // Applies the locally stored sync records.
    void handleLocalSyncData();

private:
    VQSyncHandler() = default;
};
