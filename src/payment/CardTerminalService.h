#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class JDPOSResponse;

// The card-terminal client, as the rest of the system reaches it (through
// VQJDPayService). The terminal support installs it at start and removes it
// at exit.
class CardTerminalService {
public:
    virtual ~CardTerminalService() = default;

    // Asked each time the shared client is requested (the launch does it
    // first); readies the client without connecting to the terminal.
    virtual void prepare() = 0;

    using ResponseBlock = std::function<void(const JDPOSResponse& response, std::int64_t operaterType)>;
    using ConnectBlock = std::function<void()>;
    // Sends one command (0 payment, 1 void or query) to the terminal. The
    // answer block runs on the client's serial queue, the connect block on
    // the main queue. Without a terminal link nothing is sent and neither
    // block is called.
    virtual void start(const QString& command, std::int64_t operaterType, ResponseBlock responseBlock,
                       ConnectBlock connectBlock);

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<CardTerminalService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<CardTerminalService> service);
};
