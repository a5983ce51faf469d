#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class DispatchQueue;
}

// The raw sender for label printers: writes ready-made blocks back to back to
// a host and port, then closes. Sends queue behind each other (none replaces
// an earlier one), and each completion runs exactly once, for its own send,
// when that send's connection has closed (or could not be made), on the
// sender's queue.
class VQTCPService {
public:
    using Completion = std::function<void()>;

    static VQTCPService& sharedInstance();

    static void sendData(const QList<QByteArray>& blocks, const QString& host, std::uint16_t port,
                         Completion completion = {});
    // An empty block list or host is ignored (no completion either).
    void sendDataToHost(const QList<QByteArray>& blocks, const QString& host, std::uint16_t port,
                        Completion completion = {});

    // Tests: waits until every send handed over so far has finished.
    void waitIdleForTesting();

    VQTCPService(const VQTCPService&) = delete;
    VQTCPService& operator=(const VQTCPService&) = delete;

private:
    VQTCPService();
    std::shared_ptr<platform::DispatchQueue> syncQueue_;
};
