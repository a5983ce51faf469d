#include "foundation/json/JsonWriter.h"

#include "platform/decimal/Decimal.h"

#include <QAssociativeIterable>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace jsonwriter_detail {

constexpr int kMaxDepth = 1024;

class Writer {
public:
    QByteArray out;

    bool value(const QVariant& v, int depth);
    bool value(const QJsonValue& v, int depth);

private:
    void string(const QString& s);
    template <typename T>
    void integer(T n)
    {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, n);
        out.append(buf, r.ptr - buf);
    }
    template <typename F>
    bool floating(F d)
    {
        if (!std::isfinite(d))
            return false;
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        out.append(buf, r.ptr - buf);
        return true;
    }
    bool object(const QJsonObject& o, int depth);
    bool array(const QJsonArray& a, int depth);
    template <typename Map>
    bool variantMap(const Map& m, int depth);
    bool sequence(const QSequentialIterable& items, int depth);
    bool associative(const QAssociativeIterable& items, int depth);
};

void Writer::string(const QString& s)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const QByteArray utf8 = s.toUtf8();
    out.append('"');
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (u < 0x20) {
                out.append("\\u00");
                out.append(kHex[u >> 4]);
                out.append(kHex[u & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

bool Writer::object(const QJsonObject& o, int depth)
{
    out.append('{');
    bool first = true;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!first)
            out.append(',');
        first = false;
        string(it.key());
        out.append(':');
        if (!value(it.value(), depth + 1))
            return false;
    }
    out.append('}');
    return true;
}

bool Writer::array(const QJsonArray& a, int depth)
{
    out.append('[');
    bool first = true;
    for (const QJsonValue& item : a) {
        if (!first)
            out.append(',');
        first = false;
        if (!value(item, depth + 1))
            return false;
    }
    out.append(']');
    return true;
}

template <typename Map>
bool Writer::variantMap(const Map& m, int depth)
{
    QStringList keys = m.keys();
    std::sort(keys.begin(), keys.end());
    out.append('{');
    bool first = true;
    for (const QString& key : keys) {
        if (!first)
            out.append(',');
        first = false;
        string(key);
        out.append(':');
        if (!value(m.value(key), depth + 1))
            return false;
    }
    out.append('}');
    return true;
}

bool Writer::sequence(const QSequentialIterable& items, int depth)
{
    out.append('[');
    bool first = true;
    for (const QVariant& item : items) {
        if (!first)
            out.append(',');
        first = false;
        if (!value(item, depth + 1))
            return false;
    }
    out.append(']');
    return true;
}

bool Writer::associative(const QAssociativeIterable& items, int depth)
{
    QVariantMap sorted;
    for (auto it = items.begin(); it != items.end(); ++it) {
        const QVariant key = it.key();
        if (key.metaType() != QMetaType::fromType<QString>())
            return false;
        sorted.insert(key.toString(), it.value());
    }
    return variantMap(sorted, depth);
}

bool Writer::value(const QJsonValue& v, int depth)
{
    if (depth > kMaxDepth)
        return false;
    switch (v.type()) {
    case QJsonValue::Null: out.append("null"); return true;
    case QJsonValue::Bool: out.append(v.toBool() ? "true" : "false"); return true;
    case QJsonValue::Double: {
        // Qt keeps integers apart from doubles; its variant form tells which.
        const QVariant number = v.toVariant();
        if (number.typeId() == QMetaType::LongLong) {
            integer(number.toLongLong());
            return true;
        }
        return floating(v.toDouble());
    }
    case QJsonValue::String: string(v.toString()); return true;
    case QJsonValue::Array: return array(v.toArray(), depth);
    case QJsonValue::Object: return object(v.toObject(), depth);
    case QJsonValue::Undefined: return false;
    }
    return false;
}

bool Writer::value(const QVariant& v, int depth)
{
    if (depth > kMaxDepth)
        return false;
    const QMetaType type = v.metaType();
    if (!type.isValid()) {
        out.append("null");
        return true;
    }
    if (type == QMetaType::fromType<platform::Decimal>()) {
        const auto& decimal = *static_cast<const platform::Decimal*>(v.constData());
        if (decimal.isNaN())
            return false;
        out.append(decimal.stringValue().toLatin1());
        return true;
    }
    switch (type.id()) {
    case QMetaType::Nullptr: out.append("null"); return true;
    case QMetaType::Bool: out.append(v.toBool() ? "true" : "false"); return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong: integer(v.toLongLong()); return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: integer(v.toULongLong()); return true;
    case QMetaType::Float: return floating(v.toFloat());
    case QMetaType::Double: return floating(v.toDouble());
    case QMetaType::QString: string(v.toString()); return true;
    case QMetaType::QStringList: {
        out.append('[');
        bool first = true;
        for (const QString& s : v.toStringList()) {
            if (!first)
                out.append(',');
            first = false;
            string(s);
        }
        out.append(']');
        return true;
    }
    case QMetaType::QVariantMap: return variantMap(v.toMap(), depth);
    case QMetaType::QVariantHash: return variantMap(v.toHash(), depth);
    case QMetaType::QVariantList: return sequence(v.value<QSequentialIterable>(), depth);
    case QMetaType::QJsonValue: return value(v.toJsonValue(), depth);
    case QMetaType::QJsonObject: return object(v.toJsonObject(), depth);
    case QMetaType::QJsonArray: return array(v.toJsonArray(), depth);
    case QMetaType::QJsonDocument: {
        const QJsonDocument doc = v.toJsonDocument();
        if (doc.isObject())
            return object(doc.object(), depth);
        if (doc.isArray())
            return array(doc.array(), depth);
        return false;
    }
    case QMetaType::QByteArray:
        return false;
    default:
        break;
    }
    // Other containers of values (QList<QVariantMap>, QMap<QString, ...>).
    if (QMetaType::canConvert(type, QMetaType::fromType<QAssociativeIterable>()))
        return associative(v.value<QAssociativeIterable>(), depth);
    if (QMetaType::canConvert(type, QMetaType::fromType<QSequentialIterable>()))
        return sequence(v.value<QSequentialIterable>(), depth);
    return false;
}

} // namespace jsonwriter_detail

namespace foundation {

std::optional<QByteArray> writeJson(const QVariant& value)
{
    jsonwriter_detail::Writer writer;
    if (!writer.value(value, 0))
        return std::nullopt;
    return writer.out;
}

std::optional<QByteArray> writeJson(const QJsonValue& value)
{
    jsonwriter_detail::Writer writer;
    if (!writer.value(value, 0))
        return std::nullopt;
    return writer.out;
}

} // namespace foundation
