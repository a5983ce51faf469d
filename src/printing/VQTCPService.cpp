#include "printing/VQTCPService.h"

#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintingSettings.h"

#include <QTcpSocket>

VQTCPService& VQTCPService::sharedInstance()
{
    static VQTCPService service;
    return service;
}

VQTCPService::VQTCPService()
    : syncQueue_(platform::DispatchQueue::serial(QStringLiteral("TCPServiceSyncQueue"),
                                                 platform::DispatchQueue::AtQuit::Drop))
{
}

void VQTCPService::sendData(const QList<QByteArray>& blocks, const QString& host, std::uint16_t port,
                            Completion completion)
{
    sharedInstance().sendDataToHost(blocks, host, port, std::move(completion));
}

void VQTCPService::sendDataToHost(const QList<QByteArray>& blocks, const QString& host, std::uint16_t port,
                                  Completion completion)
{
    if (blocks.isEmpty() || host.isEmpty())
        return;
    // One block of the serial queue per send: the socket lives and dies in it,
    // so sends cannot overtake or cancel each other.
    syncQueue_->async([blocks, host, port, completion = std::move(completion)] {
        using namespace printingsettings;
        QTcpSocket socket;
        socket.connectToHost(host, port);
        if (!socket.waitForConnected(kPrinterTimeoutMs)) {
            qCWarning(lcPrinting) << "Error connecting:" << host << socket.errorString();
        } else {
            for (const QByteArray& block : blocks) {
                if (socket.write(block) != block.size())
                    break;
                bool written = true;
                while (written && socket.bytesToWrite() > 0)
                    written = socket.waitForBytesWritten(kPrinterTimeoutMs);
                if (!written) {
                    qCWarning(lcPrinting) << "label printer" << host << "did not take the blocks:" << socket.errorString();
                    break;
                }
            }
            socket.disconnectFromHost();
            if (socket.state() != QAbstractSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
        }
        socket.abort();
        if (completion)
            completion();
    });
}

void VQTCPService::waitIdleForTesting()
{
    syncQueue_->sync([] {});
}
