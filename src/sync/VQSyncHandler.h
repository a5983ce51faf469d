#pragma once

// Data synchronisation. Its work is done by the installed SyncService.
class VQSyncHandler {
public:
    // The one handler; every request lets the service finish its start-up if
    // it has not yet.
    static VQSyncHandler& sharedInstance();

private:
    VQSyncHandler() = default;
};
