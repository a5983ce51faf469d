#pragma once

#include <QJsonObject>

#include <functional>

// An extension device's connection to the host. Its work is done by the
// installed LanClientService.
class VQSocketClient {
public:
    // Fails the request waiting for a reply and disconnects; returns at once.
    static void stop();
    // Connects to the host again; returns at once.
    static void start();
    // One request to the host; the reply (or the failure reply) reaches the
    // block on the main queue.
    static void startWithSentData(const QJsonObject& data, std::function<void(const QJsonObject& reply)> responseBlock);
    // The edition changed: the table-or-mark mode is worked out again when next needed.
    static void invalidateVersionType();

    VQSocketClient() = delete;
};
