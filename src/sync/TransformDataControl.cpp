#include "sync/TransformDataControl.h"

#include <QJsonDocument>
#include <QJsonParseError>

QJsonArray TransformDataControl::transformValuesToStringValuesInArray(const QJsonArray& list)
{
    QJsonArray result;
    for (const QJsonValue& element : list) {
        if (element.isObject()) {
            result.append(transformValuesToStringValues(element.toObject()));
        } else if (element.isArray()) {
            for (const QJsonValue& inner : transformValuesToStringValuesInArray(element.toArray()))
                result.append(inner);
        } else {
            result.append(objToStringExceptNumber(element));
        }
    }
    return result;
}

QJsonObject TransformDataControl::transformValuesToStringValues(const QJsonObject& object)
{
    QJsonObject result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        result.insert(it.key(), objToStringExceptNumber(it.value()));
    return result;
}

QJsonValue TransformDataControl::objToStringExceptNumber(const QJsonValue& value)
{
    if (value.isDouble() || value.isBool())
        return value;
    return objToString(value);
}

QString TransformDataControl::objToString(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("");
    return objToJsonString(value).value_or(QString());
}

std::optional<QString> TransformDataControl::objToJsonString(const QJsonValue& value)
{
    if (value.isUndefined())
        return std::nullopt;
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // A bare value: written as the only element of a list, brackets taken off.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

std::optional<QJsonValue> TransformDataControl::jsonStringToObject(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}
