#pragma once

// The two timers of the poll sync (changed entity keys, confirmations). Their
// work is done by the installed SyncService.
class VQPollSyncSourceTimer {
public:
    static void cancelQuerySyncEntityKeys();
    static void cancelAddSyncConfirmed();

    VQPollSyncSourceTimer() = delete;
};
