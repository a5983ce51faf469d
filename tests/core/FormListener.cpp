#include "FormListener.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace coretest {

namespace formlistener_detail {

QByteArray quotedValue(const QByteArray& header, const QByteArray& key)
{
    const QByteArray marker = key + "=\"";
    const qsizetype start = header.indexOf(marker);
    if (start < 0)
        return QByteArray();
    const qsizetype from = start + marker.size();
    const qsizetype end = header.indexOf('"', from);
    return end < 0 ? QByteArray() : header.mid(from, end - from);
}

QList<FormListener::Part> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<FormListener::Part> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    const QByteArray delimiter = "--" + contentType.mid(at + 9).trimmed();
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), pos);
        if (next < 0)
            break;
        const QByteArray segment = body.mid(pos, next - pos);
        const qsizetype headEnd = segment.indexOf("\r\n\r\n");
        FormListener::Part part;
        for (const QByteArray& line : segment.left(headEnd).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:")) {
                part.name = QString::fromUtf8(quotedValue(trimmed, "name"));
                if (trimmed.contains("filename=\""))
                    part.fileName = QString::fromUtf8(quotedValue(trimmed, "filename"));
            } else if (trimmed.toLower().startsWith("content-type:")) {
                part.contentType = trimmed.mid(13).trimmed();
            }
        }
        part.content = segment.mid(headEnd + 4);
        parts << part;
        pos = next + 2;
    }
    return parts;
}

} // namespace formlistener_detail

struct FormListener::Impl {
    QTcpServer server;
    QList<Request> requests;
    Handler handler;
    int answered = 0;

    void serve(QTcpSocket* socket, std::shared_ptr<QByteArray> buffer)
    {
        for (;;) {
            const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = QString::fromUtf8(first.value(1));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
            }
            const qsizetype length = request.headers.value("content-length").toLongLong();
            if (buffer->size() < headEnd + 4 + length)
                return;
            request.body = buffer->mid(headEnd + 4, length);
            buffer->remove(0, headEnd + 4 + length);
            request.parts = formlistener_detail::parseMultipart(request.headers.value("content-type"), request.body);
            requests << request;
            const int status = handler ? handler(request) : 200;
            const QByteArray body = status == 200 ? QByteArray(R"({"status":"success","errorCode":0})")
                                                  : QByteArray("<html>error</html>");
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
            answer += status == 200 ? "Content-Type: application/json\r\n" : "Content-Type: text/html\r\n";
            answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
            socket->write(answer);
            ++answered;
        }
    }
};

FormListener::FormListener() : d(std::make_unique<Impl>())
{
    d->server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&d->server, &QTcpServer::newConnection, &d->server, [impl = d.get()] {
        while (QTcpSocket* socket = impl->server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [impl, socket, buffer] {
                *buffer += socket->readAll();
                impl->serve(socket, buffer);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

FormListener::~FormListener() = default;

QString FormListener::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->server.serverPort());
}

void FormListener::setHandler(Handler handler)
{
    d->handler = std::move(handler);
}

QList<FormListener::Request> FormListener::requests() const
{
    return d->requests;
}

QList<FormListener::Request> FormListener::uploads(const QString& fileKey) const
{
    QList<Request> matching;
    for (const Request& request : d->requests) {
        const Part* part = request.filePart();
        if (part && part->name == fileKey)
            matching << request;
    }
    return matching;
}

int FormListener::answered() const
{
    return d->answered;
}

QStringList FormListener::Request::names() const
{
    QStringList names;
    for (const Part& part : parts)
        names << part.name;
    return names;
}

QString FormListener::Request::field(const QString& name) const
{
    for (const Part& part : parts) {
        if (part.name == name && part.fileName.isNull())
            return QString::fromUtf8(part.content);
    }
    return QString();
}

const FormListener::Part* FormListener::Request::filePart() const
{
    for (const Part& part : parts) {
        if (!part.fileName.isNull())
            return &part;
    }
    return nullptr;
}

} // namespace coretest
