#pragma once

#include <QJsonObject>

#include <functional>
#include <memory>

// An extension device's connection to its host, as the rest of the system
// reaches it (through VQSocketClient). The LAN link installs its client at
// start and removes it at exit.
class LanClientService {
public:
    virtual ~LanClientService() = default;

    // Fails the request waiting for a reply and disconnects; returns at once.
    virtual void stop() = 0;
    // The edition changed: the table-or-mark mode is worked out again when next needed.
    virtual void invalidateVersionType() {}
    // Connects to the host again after a stop; returns at once.
    virtual void start() = 0;
    // Sends one request to the host and hands its reply to `responseBlock` on
    // the main queue; a failure is a reply with "status" "fail", the request's
    // "type" and a "message". Without a client: that failure reply.
    virtual void startWithSentData(const QJsonObject& data, std::function<void(const QJsonObject& reply)> responseBlock);

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<LanClientService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<LanClientService> service);
};
