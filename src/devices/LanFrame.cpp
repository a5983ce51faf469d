#include "devices/LanFrame.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtEndian>

#include <cstdint>

namespace lanframe {

QByteArray encode(const QJsonObject& object)
{
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(4, '\0');
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(body.size()), frame.data());
    return frame + body;
}

std::optional<QJsonObject> takeFrame(QByteArray& buffer, bool* malformed)
{
    if (malformed)
        *malformed = false;
    if (buffer.size() < 4)
        return std::nullopt;
    const std::uint32_t length = qFromLittleEndian<std::uint32_t>(buffer.constData());
    if (static_cast<std::uint64_t>(buffer.size()) - 4 < length)
        return std::nullopt;
    const QByteArray body = buffer.mid(4, static_cast<qsizetype>(length));
    buffer.remove(0, 4 + static_cast<qsizetype>(length));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (malformed)
            *malformed = true;
        return QJsonObject();
    }
    return document.object();
}

} // namespace lanframe
