#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

// The frame host and extension devices exchange on the LAN: a 32-bit
// little-endian byte count, then that many bytes of a JSON object.
namespace lanframe {

QByteArray encode(const QJsonObject& object);

// Takes the first whole frame off the front of `buffer`: none while it is
// incomplete. A frame whose body is not a JSON object is taken off and
// answered with an empty object and `malformed` set.
std::optional<QJsonObject> takeFrame(QByteArray& buffer, bool* malformed = nullptr);

} // namespace lanframe
