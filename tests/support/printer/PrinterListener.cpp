#include "support/printer/PrinterListener.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace testsupport {

struct PrinterListener::Impl {
    QString address;
    quint16 port = 0;
    QThread thread;
    QTcpServer* server = nullptr; // lives on `thread`

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    QList<Connection> connections;
    qsizetype closeAfter = -1; // for the next connection
    bool holding = false;

    template <class F>
    void onThread(F&& f)
    {
        QMetaObject::invokeMethod(server, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    void acceptPending()
    {
        while (server->hasPendingConnections()) {
            QTcpSocket* socket = server->nextPendingConnection();
            qsizetype limit = -1;
            qsizetype index = 0;
            {
                std::lock_guard lock(mutex);
                limit = std::exchange(closeAfter, -1);
                Connection connection;
                connection.acceptedAt = std::chrono::steady_clock::now();
                connections.append(connection);
                index = connections.size() - 1;
            }
            const auto read = [this, socket, index, limit] {
                qsizetype have = 0;
                {
                    std::lock_guard lock(mutex);
                    have = connections[index].bytes.size();
                }
                const QByteArray bytes = limit >= 0 ? socket->read(std::max<qsizetype>(limit - have, 0)) : socket->readAll();
                bool cut = false;
                {
                    std::lock_guard lock(mutex);
                    Connection& connection = connections[index];
                    if (!bytes.isEmpty()) {
                        connection.bytes += bytes;
                        connection.reads.append(Read{std::chrono::steady_clock::now(), bytes.size()});
                    }
                    cut = limit >= 0 && connection.bytes.size() >= limit;
                    if (cut)
                        connection.closed = true;
                }
                changed.notify_all();
                if (cut)
                    socket->abort(); // unread bytes stay behind: the sender gets a reset
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, index, read] {
                read();
                {
                    std::lock_guard lock(mutex);
                    connections[index].closed = true;
                }
                changed.notify_all();
                socket->deleteLater();
            });
            read();
        }
    }
};

PrinterListener::PrinterListener(const QString& address, quint16 port) : d(std::make_unique<Impl>())
{
    d->address = address;
    d->thread.setObjectName(QStringLiteral("PrinterListener"));
    d->thread.start();
    d->server = new QTcpServer();
    d->server->moveToThread(&d->thread);
    d->onThread([this, port] {
        QObject::connect(d->server, &QTcpServer::newConnection, d->server, [this] {
            if (!d->holding)
                d->acceptPending();
        });
        if (!d->server->listen(QHostAddress(d->address), port))
            qFatal("printer listener cannot listen on %s:%u", qPrintable(d->address), unsigned(port));
        d->port = d->server->serverPort();
    });
}

PrinterListener::~PrinterListener()
{
    d->onThread([this] { delete d->server; });
    d->thread.quit();
    d->thread.wait();
}

QString PrinterListener::address() const { return d->address; }
quint16 PrinterListener::port() const { return d->port; }

void PrinterListener::refuse()
{
    d->onThread([this] { d->server->close(); });
}

bool PrinterListener::listen()
{
    bool ok = false;
    d->onThread([this, &ok] { ok = d->server->isListening() || d->server->listen(QHostAddress(d->address), d->port); });
    return ok;
}

void PrinterListener::closeNextAfter(qsizetype bytes)
{
    std::lock_guard lock(d->mutex);
    d->closeAfter = bytes;
}

void PrinterListener::holdAccept()
{
    d->onThread([this] { d->holding = true; });
}

void PrinterListener::releaseAccept()
{
    d->onThread([this] {
        d->holding = false;
        d->acceptPending();
    });
}

QList<PrinterListener::Connection> PrinterListener::connections() const
{
    std::lock_guard lock(d->mutex);
    return d->connections;
}

QByteArray PrinterListener::allBytes() const
{
    std::lock_guard lock(d->mutex);
    QByteArray all;
    for (const Connection& connection : d->connections)
        all += connection.bytes;
    return all;
}

bool PrinterListener::waitForBytes(qsizetype total, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(d->mutex);
    return d->changed.wait_for(lock, timeout, [&] {
        qsizetype have = 0;
        for (const Connection& connection : d->connections)
            have += connection.bytes.size();
        return have >= total;
    });
}

bool PrinterListener::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(d->mutex);
    while (std::chrono::steady_clock::now() < end) {
        // Any read in the window wakes us and starts the window again.
        if (d->changed.wait_for(lock, quiet) == std::cv_status::timeout)
            return true;
    }
    return false;
}

bool PrinterListener::waitForClosed(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(d->mutex);
    return d->changed.wait_for(lock, timeout, [&] {
        int closed = 0;
        for (const Connection& connection : d->connections)
            closed += connection.closed ? 1 : 0;
        return closed >= count;
    });
}

void PrinterListener::clear()
{
    std::lock_guard lock(d->mutex);
    // Connections still open keep their slots, emptied.
    for (Connection& connection : d->connections) {
        connection.bytes.clear();
        connection.reads.clear();
    }
}

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

} // namespace testsupport
