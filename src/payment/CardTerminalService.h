#pragma once

#include <memory>

// The card-terminal client, as the rest of the system reaches it (through
// VQJDPayService). The terminal support installs it at start and removes it
// at exit.
class CardTerminalService {
public:
    virtual ~CardTerminalService() = default;

    // Asked each time the shared client is requested (the launch does it
    // first); readies the client without connecting to the terminal.
    virtual void prepare() = 0;

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<CardTerminalService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<CardTerminalService> service);
};
