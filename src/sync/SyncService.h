#pragma once

#include "api/VQError.h"

#include <functional>
#include <memory>

// Data synchronisation, as the rest of the system reaches it (through
// VQSyncHandler, VQPollSyncSourceTimer and VQPollSyncInitDataControl). The sync
// subsystem installs it at start and removes it at exit.
class SyncService {
public:
    using ProgressBlock = std::function<void(double progress)>;
    using SuccessBlock = std::function<void()>;
    // The error, and whether it is the download's final failure.
    using FailureBlock = std::function<void(const VQError& error, bool final)>;

    virtual ~SyncService() = default;

    // Asked each time the shared handler is requested (the launch does it
    // first, once the database is ready); the first request does the start-up
    // work synchronously: every local table is created, the cloud mappings are
    // registered and the handler follows the push channel.
    virtual void prepare() = 0;

    // The first download of every synchronised table. Every block runs later
    // on the main queue: progress 0.1 at once, rising after each table, 0.99
    // when all are read, then success or failure. Without a sync subsystem it
    // is a download of no tables.
    virtual void syncInitRequest(ProgressBlock progress, SuccessBlock success, FailureBlock failure);
    // Applies the locally stored sync records.
    virtual void handleLocalSyncData() {}
    // The two timers of the poll sync.
    virtual void cancelQuerySyncEntityKeys() {}
    virtual void cancelAddSyncConfirmed() {}
    // Forgets the poll sync's start data held in memory.
    virtual void clearPollInitData() {}

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<SyncService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<SyncService> service);
};
