#include "foundation/json/JsonHelpers.h"

#include "foundation/json/JsonWriter.h"
#include "foundation/text/TextNumberScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <charconv>
#include <climits>
#include <cmath>

using platform::Decimal;

namespace jsonhelpers_detail {

// Qt keeps JSON integers apart from doubles; its variant form tells which.
bool isInteger(const QJsonValue& value)
{
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

QString shortestText(double d)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, r.ptr - buf);
}

qint64 truncated(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return LLONG_MAX;
    if (d <= -9223372036854775808.0)
        return LLONG_MIN;
    return static_cast<qint64>(d);
}

bool textBool(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < text.size() && text[i] == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const char16_t c = text[i].unicode();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace jsonhelpers_detail

namespace foundation {

QString convertToJSONString(const QVariantMap& dictionary)
{
    const auto json = writeJson(QVariant(dictionary));
    return json ? QString::fromUtf8(*json).trimmed() : QStringLiteral("");
}

QString convertToJSONString(const QJsonObject& dictionary)
{
    const auto json = writeJson(QJsonValue(dictionary));
    return json ? QString::fromUtf8(*json).trimmed() : QStringLiteral("");
}

std::optional<QJsonValue> jsonObject(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (doc.isObject())
        return QJsonValue(doc.object());
    if (doc.isArray())
        return QJsonValue(doc.array());
    return std::nullopt;
}

QString stringValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("0");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double:
        if (jsonhelpers_detail::isInteger(value))
            return QString::number(value.toInteger());
        return jsonhelpers_detail::shortestText(value.toDouble());
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
    case QJsonValue::Undefined: return QString();
    }
    return QString();
}

QString textValue(const QJsonValue& value)
{
    if (value.isNull())
        return QStringLiteral("");
    return stringValue(value);
}

qint64 longLongValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    case QJsonValue::Double:
        if (jsonhelpers_detail::isInteger(value))
            return value.toInteger();
        return jsonhelpers_detail::truncated(value.toDouble());
    case QJsonValue::String: return leadingLongLong(value.toString());
    default: return 0;
    }
}

int intValue(const QJsonValue& value)
{
    const qint64 v = longLongValue(value);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

double doubleValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? 1.0 : 0.0;
    case QJsonValue::Double: return value.toDouble();
    case QJsonValue::String: return leadingDouble(value.toString());
    default: return 0.0;
    }
}

bool boolValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double:
        if (jsonhelpers_detail::isInteger(value))
            return value.toInteger() != 0;
        return value.toDouble() != 0.0;
    case QJsonValue::String: return jsonhelpers_detail::textBool(value.toString());
    default: return false;
    }
}

Decimal decimalValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return Decimal();
    case QJsonValue::Bool: return Decimal(value.toBool() ? 1 : 0);
    case QJsonValue::Double:
        if (jsonhelpers_detail::isInteger(value))
            return Decimal(static_cast<long long>(value.toInteger()));
        return Decimal::fromDouble(value.toDouble());
    case QJsonValue::String: return Decimal::fromString(value.toString());
    case QJsonValue::Array:
    case QJsonValue::Object: return Decimal::notANumber();
    }
    return Decimal::notANumber();
}

qsizetype countValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString().size();
    case QJsonValue::Array: return value.toArray().size();
    case QJsonValue::Object: return value.toObject().size();
    default: return 0;
    }
}

} // namespace foundation
