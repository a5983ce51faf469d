#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <string>

namespace testsupport {

// A network printer stand-in: a raw TCP listener on a loopback address that
// records every connection's bytes with the time of every read. It runs on a
// thread of its own, so it takes bytes whatever the test's main thread does.
// 127.0.0.1, 127.0.0.2 … are all loopback: several listeners on one port make
// several printers.
//
// It can refuse connections, close a connection after some bytes (the rest is
// never read, so the sender sees a reset), or hold its accept until released
// (the kernel still completes the connection, nothing is read).
class PrinterListener {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Read {
        TimePoint at;
        qsizetype bytes = 0;
    };
    struct Connection {
        QByteArray bytes;
        QList<Read> reads;
        TimePoint acceptedAt;
        bool closed = false; // by the sender or by us
    };

    // Port 0 picks a free one.
    explicit PrinterListener(const QString& address = QStringLiteral("127.0.0.1"), quint16 port = 0);
    ~PrinterListener();
    PrinterListener(const PrinterListener&) = delete;
    PrinterListener& operator=(const PrinterListener&) = delete;

    QString address() const;
    quint16 port() const;

    // Stops listening: connects are refused until listen().
    void refuse();
    // Listens again on the same address and port; false when that failed.
    bool listen();
    // The next connection accepted is closed once it has given `bytes` bytes.
    void closeNextAfter(qsizetype bytes);
    // Leaves new connections waiting in the kernel, unread, until released.
    void holdAccept();
    void releaseAccept();

    QList<Connection> connections() const;
    // Every connection's bytes, in the order they were accepted.
    QByteArray allBytes() const;
    // Waits until at least that many bytes came in (over all connections).
    bool waitForBytes(qsizetype total, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until nothing has arrived for `quiet`: a sender that is done writing
    // may still have bytes on their way through the listener's thread.
    bool waitForQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until at least that many connections were closed.
    bool waitForClosed(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void clear();

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// "1B 40 0A" for a printout; for failure messages.
std::string hex(const QByteArray& bytes);

} // namespace testsupport
