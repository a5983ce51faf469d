#pragma once

// The field table of the catalogue's row records: a record is a Q_GADGET whose
// Q_PROPERTY fields name its columns, so that reading a result row and writing
// the JSON form are one piece of code for every record (cloud JSON goes
// through api/VQRecordMapping.h over the same properties). A record whose
// columns differ from its property names offers
//     static QHash<QString, QString> columnsForProperties(); // property -> column
//
// Column values are read by the property's type: 64-bit integers from the
// column's text with no digit lost (0 for NULL), 32-bit integers as stored,
// decimals exactly (zero for NULL or a text that is no number), doubles as
// real numbers, flags off for NULL or 0, texts as stored (null for NULL),
// dates from their text ("yyyy-MM-dd HH:mm:ss", else with milliseconds;
// none when neither fits) or from seconds since the epoch. A column the query does not select leaves
// the property as it was.

#include <QHash>
#include <QJsonObject>
#include <QMetaObject>
#include <QString>

#include <concepts>

class DBResultSet;

namespace catalogrows {

void readRow(void* gadget, const QMetaObject& meta, const DBResultSet& rs,
             const QHash<QString, QString>& columnForProperty);
QJsonObject jsonOf(const void* gadget, const QMetaObject& meta);

template <class T>
QHash<QString, QString> columnTable()
{
    if constexpr (requires { { T::columnsForProperties() } -> std::convertible_to<QHash<QString, QString>>; })
        return T::columnsForProperties();
    else
        return {};
}

template <class T>
void read(T& row, const DBResultSet& rs)
{
    readRow(static_cast<void*>(&row), T::staticMetaObject, rs, columnTable<T>());
}

// One member per property under the property's name: 64-bit integers as exact
// JSON integers, decimals as their exact text, a null text as JSON null.
template <class T>
QJsonObject json(const T& row)
{
    return jsonOf(static_cast<const void*>(&row), T::staticMetaObject);
}

} // namespace catalogrows
