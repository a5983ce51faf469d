#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QVariant>
#include <optional>

// A small JSON writer for bodies that must carry exact numbers: 64-bit
// integers are written digit for digit, a platform::Decimal inside a QVariant
// with its own digits (never through a double), doubles in their shortest
// round-trip form. Output is compact UTF-8; map keys come out sorted.
namespace foundation {

// nullopt when something has no JSON form: NaN or infinite numbers (a NaN
// decimal too), dates, byte arrays, other types, keys that are not text, or
// nesting deeper than 1024 levels. An invalid QVariant or nullptr is null.
std::optional<QByteArray> writeJson(const QVariant& value);
std::optional<QByteArray> writeJson(const QJsonValue& value);

} // namespace foundation
