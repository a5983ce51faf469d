#include "support/PageServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

PageServer::PageServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

PageServer::~PageServer() = default;

QString PageServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void PageServer::setPage(const QString& path, const QByteArray& html)
{
    pages_.insert(path, html);
}

QList<PageServer::Request> PageServer::requestsFor(const QString& path) const
{
    QList<Request> found;
    for (const Request& request : requests_) {
        if (QUrl(request.target).path() == path)
            found << request;
    }
    return found;
}

void PageServer::answer(QTcpSocket* socket)
{
    // The head is kept on the socket until it is complete.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("head", head);
        return;
    }
    socket->setProperty("head", QByteArray());
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(requestLine.value(0));
    request.target = QString::fromLatin1(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(line.left(colon)).toLower(),
                                   QString::fromUtf8(line.mid(colon + 1).trimmed()));
    }
    requests_ << request;
    const auto page = pages_.constFind(QUrl(request.target).path());
    const QByteArray body = page != pages_.constEnd() ? *page : QByteArray("<html><body>not found</body></html>");
    const QByteArray status = page != pages_.constEnd() ? "200 OK" : "404 Not Found";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace testsupport
