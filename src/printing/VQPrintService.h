#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <deque>
#include <memory>

class QTcpSocket;
namespace platform {
class DispatchQueue;
}

// The link to one network receipt or kitchen printer (raw TCP). Jobs are
// encoded, cut into chunks of at most 2000 bytes and written one after another
// over one connection, with a pause after each chunk; the connection closes
// when nothing is left. Everything runs on the link's own serial queue, with
// blocking socket calls there: the caller only hands over.
//
// Jobs keep their own chunks. A job the printer did not take (refused, time-out)
// waits for the next hand-over and goes out first then; a job that broke off
// in its middle is sent again once, whole from its ESC @, never resumed
// mid-stream.
class VQPrintService : public std::enable_shared_from_this<VQPrintService> {
public:
    static std::shared_ptr<VQPrintService> create();
    ~VQPrintService();
    VQPrintService(const VQPrintService&) = delete;
    VQPrintService& operator=(const VQPrintService&) = delete;

    // Reads "OptionCommandPrintTimeInterval" (ms, fractions allowed; empty is
    // "10") into the pause after each chunk.
    void setTimeInterval();
    // Pieces are QString (sent in GB18030) or QByteArray (sent as they are).
    // An empty list or address is ignored.
    void startWithSentString(const QVariantList& pieces, const QString& ip);

    static QByteArray transformToData(const QVariantList& pieces);
    static QList<QByteArray> splitToDatasFromData(const QByteArray& data);

    static constexpr qsizetype kChunkBytes = 2000;

    // Tests: waits until the link has nothing left to do right now.
    void waitIdleForTesting();

private:
    VQPrintService();

    struct Job {
        QList<QByteArray> chunks;
        bool resent = false;
    };

    void step();
    void fail(const char* what);
    void closeSocket();

    std::shared_ptr<platform::DispatchQueue> syncQueue_;
    // Only touched on syncQueue_.
    std::deque<Job> jobs_;
    qsizetype nextChunk_ = 0; // of jobs_.front()
    bool isConnecting_ = false;
    QTcpSocket* tcpConnect_ = nullptr;
    double printTimeInterval_ = 0.01;
    QString ip_;
};
