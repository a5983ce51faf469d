#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace testsupport {

// A small HTTP server on 127.0.0.1 (ephemeral port) that serves the pages it
// is given and records the request line and header fields of every request.
// One request per connection; main thread.
class PageServer : public QObject {
public:
    struct Request {
        QString method;
        QString target; // path and query, as sent
        QMap<QString, QString> headers; // names in lower case
    };

    PageServer();
    ~PageServer() override;

    // "http://127.0.0.1:<port>"
    QString base() const;
    // Serves `html` for the path (without query); other paths answer 404.
    void setPage(const QString& path, const QByteArray& html);

    QList<Request> requests() const { return requests_; }
    // The requests whose path (without query) is `path`.
    QList<Request> requestsFor(const QString& path) const;

private:
    void answer(class QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, QByteArray> pages_;
    QList<Request> requests_;
};

} // namespace testsupport
