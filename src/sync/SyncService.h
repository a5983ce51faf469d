#pragma once

#include <memory>

// Data synchronisation, as the rest of the system reaches it (through
// VQSyncHandler). The sync subsystem installs it at start and removes it at
// exit.
class SyncService {
public:
    virtual ~SyncService() = default;

    // Asked each time the shared handler is requested (the launch does it
    // first, once the database is ready); the first request does the start-up
    // work synchronously: every local table is created, the cloud mappings are
    // registered and the handler follows the push channel.
    virtual void prepare() = 0;

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<SyncService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<SyncService> service);
};
