#pragma once

#include "sync/SyncService.h"

// The data synchronisation as the application installs it: the first
// download goes to the cloud through VQSyncHandler::runInitialSync; the poll
// sync's timers and start data are the real ones.
class CloudSyncService final : public SyncService {
public:
    void prepare() override {}
    void syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock failure) override;
    void handleLocalSyncData() override;
    void cancelQuerySyncEntityKeys() override;
    void cancelAddSyncConfirmed() override;
    void clearPollInitData() override;
};
