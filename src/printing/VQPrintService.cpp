#include "printing/VQPrintService.h"

#include "core/database/VQOptionDao.h"
#include "foundation/text/TextNumberScan.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintingSettings.h"

#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

std::shared_ptr<VQPrintService> VQPrintService::create()
{
    return std::shared_ptr<VQPrintService>(new VQPrintService());
}

VQPrintService::VQPrintService()
    // A receipt still queued at quit is not worth holding the quit for.
    : syncQueue_(platform::DispatchQueue::serial(QStringLiteral("print_service"), platform::DispatchQueue::AtQuit::Drop))
{
}

VQPrintService::~VQPrintService()
{
    // The socket belongs to the queue's thread; it goes there too.
    if (tcpConnect_) {
        QTcpSocket* socket = tcpConnect_;
        tcpConnect_ = nullptr;
        if (syncQueue_->isCurrent())
            delete socket;
        else
            syncQueue_->async([socket] { delete socket; });
    }
}

void VQPrintService::setTimeInterval()
{
    syncQueue_->async([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self)
            return;
        QString text = VQOptionDao::optionValueForKey(QStringLiteral("OptionCommandPrintTimeInterval"));
        if (text.isEmpty())
            text = QStringLiteral("10");
        const double ms = foundation::leadingDouble(text);
        self->printTimeInterval_ = std::isfinite(ms) && ms > 0 ? std::min(ms, 10000.0) / 1000.0 : 0.0;
    });
}

void VQPrintService::startWithSentString(const QVariantList& pieces, const QString& ip)
{
    if (pieces.isEmpty() || ip.isEmpty())
        return;
    syncQueue_->async([weak = weak_from_this(), pieces, ip] {
        const auto self = weak.lock();
        if (!self)
            return;
        self->ip_ = ip;
        Job job;
        job.chunks = splitToDatasFromData(transformToData(pieces));
        if (job.chunks.isEmpty())
            return;
        self->jobs_.push_back(std::move(job));
        if (!self->isConnecting_) {
            self->isConnecting_ = true;
            self->step();
        }
    });
}

QByteArray VQPrintService::transformToData(const QVariantList& pieces)
{
    QByteArray data;
    for (const QVariant& piece : pieces) {
        if (piece.typeId() == QMetaType::QString)
            data.append(printmarkup::encodeGB18030(piece.toString()));
        else if (piece.typeId() == QMetaType::QByteArray)
            data.append(piece.toByteArray());
    }
    return data;
}

QList<QByteArray> VQPrintService::splitToDatasFromData(const QByteArray& data)
{
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < data.size(); at += kChunkBytes)
        chunks.append(data.mid(at, kChunkBytes));
    return chunks;
}

// One step of a send run, on syncQueue_: connect when needed, write the next
// chunk and pause, or close when nothing is left. Each step queues the next, so
// hand-overs that arrive meanwhile join the same connection.
void VQPrintService::step()
{
    using namespace printingsettings;
    if (jobs_.empty()) {
        closeSocket();
        isConnecting_ = false;
        return;
    }
    if (!tcpConnect_ || tcpConnect_->state() != QAbstractSocket::ConnectedState) {
        closeSocket();
        tcpConnect_ = new QTcpSocket();
        tcpConnect_->connectToHost(ip_, printerPort());
        if (!tcpConnect_->waitForConnected(kPrinterTimeoutMs)) {
            fail("no connection");
            return;
        }
    }
    Job& job = jobs_.front();
    const QByteArray& chunk = job.chunks.at(nextChunk_);
    if (tcpConnect_->write(chunk) != chunk.size()) {
        fail("write refused");
        return;
    }
    while (tcpConnect_->bytesToWrite() > 0) {
        if (!tcpConnect_->waitForBytesWritten(kPrinterTimeoutMs)) {
            fail("write not taken");
            return;
        }
    }
    if (++nextChunk_ == job.chunks.size()) {
        jobs_.pop_front();
        nextChunk_ = 0;
    }
    if (printTimeInterval_ > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(printTimeInterval_));
    syncQueue_->async([weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->step();
    });
}

void VQPrintService::fail(const char* what)
{
    // The address, never the content: receipts carry customers' data.
    qCWarning(lcPrinting) << "printer" << ip_ << "did not take the job:" << what
                          << (tcpConnect_ ? tcpConnect_->errorString() : QString());
    if (!jobs_.empty() && nextChunk_ > 0) {
        if (jobs_.front().resent) {
            qCWarning(lcPrinting) << "printer" << ip_ << "broke off the same job twice; it is dropped";
            jobs_.pop_front();
        } else {
            jobs_.front().resent = true;
        }
    }
    nextChunk_ = 0;
    closeSocket();
    // The jobs left wait for the next hand-over to this printer.
    isConnecting_ = false;
}

void VQPrintService::closeSocket()
{
    if (!tcpConnect_)
        return;
    if (tcpConnect_->state() == QAbstractSocket::ConnectedState) {
        tcpConnect_->disconnectFromHost();
        if (tcpConnect_->state() != QAbstractSocket::UnconnectedState)
            tcpConnect_->waitForDisconnected(1000);
    }
    tcpConnect_->abort();
    delete tcpConnect_;
    tcpConnect_ = nullptr;
}

void VQPrintService::waitIdleForTesting()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        bool busy = true;
        syncQueue_->sync([&] { busy = isConnecting_; });
        if (!busy || std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
