#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Value conversions of the SQL processor's answers: numbers stay numbers,
// every other value becomes text.
class TransformDataControl {
public:
    // Objects converted member by member; nested lists flattened into the result.
    static QJsonArray transformValuesToStringValuesInArray(const QJsonArray& list);
    static QJsonObject transformValuesToStringValues(const QJsonObject& object);
    static QJsonValue objToStringExceptNumber(const QJsonValue& value);
    // Text unchanged; null as ""; objects and lists as compact JSON; numbers and booleans as written.
    static QString objToString(const QJsonValue& value);
    // Compact JSON of any value; nothing for an undefined one.
    static std::optional<QString> objToJsonString(const QJsonValue& value);
    // An object or a list; nothing for anything else.
    static std::optional<QJsonValue> jsonStringToObject(const QString& text);

    TransformDataControl() = delete;
};
