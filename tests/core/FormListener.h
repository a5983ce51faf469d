#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace coretest {

// A small HTTP/1.1 listener on 127.0.0.1 (ephemeral port) that records
// multipart form posts and answers each with a status the test chooses. It
// runs on the main thread: tests wait for it with testsupport::waitUntil.
class FormListener {
public:
    struct Part {
        QString name;
        QString fileName; // null for a plain field
        QByteArray contentType;
        QByteArray content;
    };
    struct Request {
        QByteArray method;
        QString path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<Part> parts;

        QStringList names() const;
        QString field(const QString& name) const; // null when absent
        const Part* filePart() const;            // the first part with a file name
    };
    // The status to answer a request with (200 unless a test says otherwise).
    using Handler = std::function<int(const Request&)>;

    FormListener();
    ~FormListener();
    FormListener(const FormListener&) = delete;
    FormListener& operator=(const FormListener&) = delete;

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    void setHandler(Handler handler);
    QList<Request> requests() const;
    // Requests with a file part of this name, in arrival order.
    QList<Request> uploads(const QString& fileKey) const;
    int answered() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace coretest
