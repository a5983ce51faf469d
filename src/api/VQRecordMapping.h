#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <concepts>
#include <memory>

// The JSON-to-record mapping of cloud answers: a record is a Q_GADGET whose
// Q_PROPERTY fields take the JSON keys of the same name. A record with keys
// that differ from its property names offers
//     static QHash<QString, QString> jsonKeysForProperties(); // property -> key
// Values are read null-tolerantly (foundation/JsonHelpers.h): integers stay
// exact, money and rates become decimals through the number's text, dates
// are read from "yyyy-MM-dd HH:mm:ss"; a JSON null writes the empty value and
// a missing key leaves the property as it is.
namespace recordmapping {

void fill(void* gadget, const QMetaObject& meta, const QJsonObject& json,
          const QHash<QString, QString>& keyForProperty = {});

template <class T>
QHash<QString, QString> keyTable()
{
    if constexpr (requires { { T::jsonKeysForProperties() } -> std::convertible_to<QHash<QString, QString>>; })
        return T::jsonKeysForProperties();
    else
        return {};
}

// One record from a JSON object.
template <class T>
std::shared_ptr<T> record(const QJsonObject& json)
{
    auto result = std::make_shared<T>();
    fill(static_cast<void*>(result.get()), T::staticMetaObject, json, keyTable<T>());
    return result;
}

// One record per object of a JSON array, in order; other elements are left out.
template <class T>
QList<std::shared_ptr<T>> records(const QJsonValue& array)
{
    QList<std::shared_ptr<T>> result;
    for (const QJsonValue& element : array.toArray()) {
        if (element.isObject())
            result.append(record<T>(element.toObject()));
    }
    return result;
}

} // namespace recordmapping
