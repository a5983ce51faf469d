#pragma once

#include <memory>

// The host's LAN server for extension devices, as the rest of the system
// reaches it (through VQSocketService). The LAN link installs its server at
// start and removes it at exit.
class LanServerService {
public:
    virtual ~LanServerService() = default;

    // Listens for extension devices, replacing any earlier listener; returns at once.
    virtual void start() = 0;
    // Stops listening and forgets the accepted connections; returns at once.
    virtual void stop() = 0;
    // The edition changed: the table-or-mark mode is worked out again when next needed.
    virtual void invalidateVersionType() {}

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<LanServerService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<LanServerService> service);
};
