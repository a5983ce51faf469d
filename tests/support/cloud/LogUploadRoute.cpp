#include "support/cloud/LogUploadRoute.h"

#include <QJsonObject>

namespace testsupport {

namespace loguploadroute_detail {

// The value of `key="..."` or `key=...` in a header's parameters.
std::optional<QByteArray> parameter(const QByteArray& header, const QByteArray& key)
{
    for (QByteArray item : header.split(';')) {
        item = item.trimmed();
        if (!item.startsWith(QByteArray(key + '=')))
            continue;
        QByteArray value = item.mid(key.size() + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

} // namespace loguploadroute_detail

namespace loguploadroute = loguploadroute_detail;

const LogUploadDesk::Part* LogUploadDesk::Upload::part(const QString& name) const
{
    for (const Part& p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::optional<QList<LogUploadDesk::Part>> LogUploadDesk::parse(const QByteArray& contentType, const QByteArray& body)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return std::nullopt;
    const auto boundary = loguploadroute::parameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty())
        return std::nullopt;
    const QByteArray delimiter = QByteArray("--" + *boundary);
    QList<Part> parts;
    qsizetype at = body.indexOf(delimiter);
    if (at != 0)
        return std::nullopt;
    while (true) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            return parts; // the closing delimiter
        if (body.mid(at, 2) != "\r\n")
            return std::nullopt;
        at += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        if (headEnd < 0)
            return std::nullopt;
        Part part;
        bool named = false;
        for (const QByteArray& line : body.mid(at, headEnd - at).split('\n')) {
            const QByteArray header = line.trimmed();
            const qsizetype colon = header.indexOf(':');
            if (colon < 0)
                return std::nullopt;
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                const auto field = loguploadroute::parameter(value, "name");
                if (!field)
                    return std::nullopt;
                part.name = QString::fromUtf8(*field);
                named = true;
                if (const auto file = loguploadroute::parameter(value, "filename"))
                    part.fileName = QString::fromUtf8(*file);
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        if (!named)
            return std::nullopt;
        const qsizetype contentStart = headEnd + 4;
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), contentStart);
        if (next < 0)
            return std::nullopt;
        part.content = body.mid(contentStart, next - contentStart);
        parts << part;
        at = next + 2;
    }
}

std::shared_ptr<LogUploadDesk> LogUploadDesk::install(StandinCloud& cloud)
{
    auto desk = std::make_shared<LogUploadDesk>();
    std::weak_ptr<LogUploadDesk> weak = desk;
    cloud.route(QStringLiteral("pos/v1/Log/SendFile"), [weak](const StandinCloud::Request& r) {
        const auto parts = parse(r.header("Content-Type"), r.body);
        if (!parts) {
            StandinCloud::Answer refused;
            refused.httpStatus = 400;
            refused.contentType = "text/plain";
            refused.body = "not a multipart form";
            return refused;
        }
        if (const auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            self->uploads_ << Upload{r.header("apiKey"), *parts};
        }
        return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("errorCode"), 0}});
    });
    return desk;
}

QList<LogUploadDesk::Upload> LogUploadDesk::uploads() const
{
    std::lock_guard lock(mutex_);
    return uploads_;
}

} // namespace testsupport
