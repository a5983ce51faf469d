#pragma once

#include "support/cloud/StandinCloud.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace testsupport {

// "pos/v1/Log/SendFile": the support uploads' multipart forms, taken apart
// and kept in order. The cloud wants only its "apiKey" here (no signature);
// a body that is not a well-formed multipart form is refused with HTTP 400.
class LogUploadDesk {
public:
    struct Part {
        QString name;
        std::optional<QString> fileName; // only on file parts
        QByteArray contentType;          // empty when the part has none
        QByteArray content;
    };
    struct Upload {
        QByteArray apiKey;
        QList<Part> parts;
        const Part* part(const QString& name) const;
    };

    static std::shared_ptr<LogUploadDesk> install(StandinCloud& cloud);
    // The parts of a multipart body with the boundary of `contentType`;
    // nullopt when it is not one.
    static std::optional<QList<Part>> parse(const QByteArray& contentType, const QByteArray& body);

    QList<Upload> uploads() const;

private:
    mutable std::mutex mutex_;
    QList<Upload> uploads_;
};

} // namespace testsupport
