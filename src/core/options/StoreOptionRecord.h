#pragma once

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <span>

class DBConnection;

// The field table behind the store-option rows: one entry per column, naming
// the column and the member it fills, so that reading a row, the JSON form and
// the row replacement from cloud JSON are one piece of code for every class.
namespace storeoptionrecord {

template <class T>
struct Field {
    const char* name;
    std::int32_t T::*int32 = nullptr;
    platform::Decimal T::*decimal = nullptr;
    QString T::*text = nullptr;
    // Identifiers read from the column's text (no digit lost), flags (non-zero
    // is true) and the few values a table keeps as a double.
    std::int64_t T::*int64 = nullptr;
    bool T::*boolean = nullptr;
    double T::*real = nullptr;
};

template <class T>
constexpr Field<T> int32Field(const char* name, std::int32_t T::*member) { return {name, member, nullptr, nullptr}; }
template <class T>
constexpr Field<T> decimalField(const char* name, platform::Decimal T::*member)
{
    return {name, nullptr, member, nullptr};
}
template <class T>
constexpr Field<T> textField(const char* name, QString T::*member) { return {name, nullptr, nullptr, member}; }
template <class T>
constexpr Field<T> int64Field(const char* name, std::int64_t T::*member)
{
    return {name, nullptr, nullptr, nullptr, member, nullptr, nullptr};
}
template <class T>
constexpr Field<T> boolField(const char* name, bool T::*member)
{
    return {name, nullptr, nullptr, nullptr, nullptr, member, nullptr};
}
template <class T>
constexpr Field<T> realField(const char* name, double T::*member)
{
    return {name, nullptr, nullptr, nullptr, nullptr, nullptr, member};
}

// Integers with the integer reader, identifiers with uidForColumn, decimals with the decimal reader (NULL or
// no number gives 0), texts as stored (NULL gives a null text).
template <class T>
void readFields(T& row, const DBResultSet& rs, std::span<const Field<T>> fields)
{
    for (const Field<T>& f : fields) {
        const QString column = QString::fromLatin1(f.name);
        if (f.int32)
            row.*(f.int32) = rs.intForColumn(column);
        else if (f.decimal)
            row.*(f.decimal) = decimalForColumn(rs, column);
        else if (f.text)
            row.*(f.text) = rs.stringForColumn(column);
        else if (f.int64)
            row.*(f.int64) = uidForColumn(rs, column);
        else if (f.boolean)
            row.*(f.boolean) = rs.longLongIntForColumn(column) != 0;
        else if (f.real)
            row.*(f.real) = rs.doubleForColumn(column);
    }
}

// Decimals go out as their exact text; a null text as JSON null.
template <class T>
void writeJson(const T& row, QJsonObject& json, std::span<const Field<T>> fields)
{
    for (const Field<T>& f : fields) {
        const QString key = QString::fromLatin1(f.name);
        if (f.int32)
            json.insert(key, row.*(f.int32));
        else if (f.decimal)
            json.insert(key, (row.*(f.decimal)).stringValue());
        else if (f.text)
            json.insert(key, (row.*(f.text)).isNull() ? QJsonValue() : QJsonValue(row.*(f.text)));
        else if (f.int64)
            json.insert(key, QJsonValue(static_cast<qint64>(row.*(f.int64))));
        else if (f.boolean)
            json.insert(key, row.*(f.boolean));
        else if (f.real)
            json.insert(key, row.*(f.real));
    }
}

// A decoded JSON value as a statement argument, as it came: integers exactly,
// other numbers as their shortest round-trip text (no digit lost on the way to
// a TEXT column), texts as they are, a flag as 1/0; NULL for a missing value,
// JSON null and containers.
QVariant bindValue(const QJsonValue& value);

// Replaces the rows of `table` with one row made from cloud JSON. `carried`
// columns take the value under the key of the same name (a missing key gives
// NULL). `kept` columns take the JSON value when the message has the key, and
// otherwise keep what the last stored row held, so that a message that does
// not carry them does not wipe them. Runs on the caller's connection (inside
// its transaction); answers whether the row was replaced (a failure may leave
// the table emptied: the caller's transaction must not commit then). Table and
// column names are fixed by the callers, never taken from the JSON.
[[nodiscard]] bool replaceRow(DBConnection& db, const QString& table, const QStringList& carried, const QStringList& kept,
                const QJsonObject& json);

// The text between the first "#QR{" of the template and the next "}"; null
// when the template is null or either marker is missing. May be empty.
QString qrURLInTemplate(const QString& templateText);

} // namespace storeoptionrecord
