// Prints what a program sends to a network printer, one connection at a time,
// as hex: printer_hex [address] [port] (127.0.0.1 9100 by default).
#include "support/printer/PrinterListener.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString address = args.size() > 1 ? args.at(1) : QStringLiteral("127.0.0.1");
    const quint16 port = args.size() > 2 ? static_cast<quint16>(args.at(2).toUInt()) : quint16(9100);
    testsupport::PrinterListener listener(address, port);
    std::printf("listening on %s:%u\n", qPrintable(address), unsigned(listener.port()));
    std::fflush(stdout);
    int shown = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto connections = listener.connections();
        while (shown < connections.size() && connections.at(shown).closed) {
            std::printf("connection %d, %lld bytes:\n%s\n", shown + 1,
                        static_cast<long long>(connections.at(shown).bytes.size()),
                        testsupport::hex(connections.at(shown).bytes).c_str());
            std::fflush(stdout);
            ++shown;
        }
    });
    poll.start(100);
    return app.exec();
}
