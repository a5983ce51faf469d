#pragma once

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <initializer_list>
#include <span>

class DBConnection;

// The field table behind the rows of the local tables (the store options, the
// catalogue, the sale documents): one entry per field, naming the column and
// the member it fills, so that reading a row, the JSON form, the row's column
// values and the row replacement from cloud JSON are one piece of code for
// every class.
namespace storeoptionrecord {

template <class T>
struct Field {
    // The JSON key (the property's name), and the column read unless `column`
    // says otherwise.
    const char* name;
    std::int32_t T::*int32 = nullptr;
    platform::Decimal T::*decimal = nullptr;
    QString T::*text = nullptr;
    // Identifiers: the column's text read exactly (uidForColumn).
    std::int64_t T::*int64 = nullptr;
    // Flags: the column's integer is non-zero.
    bool T::*flag = nullptr;
    // Dates: the column's text through `parseDate` (absent when it gives none).
    QDateTime T::*date = nullptr;
    QDateTime (*parseDate)(const QString& text) = nullptr;
    // The column, when it differs from the key; "" for a field that no column
    // fills (it keeps what the record's constructor gave it).
    const char* column = nullptr;
    // A 64-bit id kept as decimal text (in its column and its JSON form).
    std::int64_t T::*uid = nullptr;
    // A binary quantity kept as "%lf" text.
    double T::*real = nullptr;
};

template <class T>
constexpr Field<T> int32Field(const char* name, std::int32_t T::*member, const char* column = nullptr)
{
    return {.name = name, .int32 = member, .column = column};
}
template <class T>
constexpr Field<T> decimalField(const char* name, platform::Decimal T::*member, const char* column = nullptr)
{
    return {.name = name, .decimal = member, .column = column};
}
template <class T>
constexpr Field<T> textField(const char* name, QString T::*member, const char* column = nullptr)
{
    return {.name = name, .text = member, .column = column};
}
template <class T>
constexpr Field<T> int64Field(const char* name, std::int64_t T::*member, const char* column = nullptr)
{
    return {.name = name, .int64 = member, .column = column};
}
template <class T>
constexpr Field<T> flagField(const char* name, bool T::*member, const char* column = nullptr)
{
    return {.name = name, .flag = member, .column = column};
}
template <class T>
constexpr Field<T> dateField(const char* name, QDateTime T::*member, QDateTime (*parse)(const QString&),
                             const char* column = nullptr)
{
    return {.name = name, .date = member, .parseDate = parse, .column = column};
}
template <class T>
constexpr Field<T> uidField(const char* name, std::int64_t T::*member, const char* column = nullptr)
{
    return {.name = name, .column = column, .uid = member};
}
template <class T>
constexpr Field<T> realField(const char* name, double T::*member, const char* column = nullptr)
{
    return {.name = name, .column = column, .real = member};
}

// "%lf" of the value (six decimals, "." whatever the locale).
QString realText(double value);

// A stored date: the cloud's text ("yyyy-MM-dd HH:mm:ss", else with
// milliseconds), or seconds since the epoch for a date the device wrote as a
// number; absent when neither fits.
QDateTime storedDate(const QString& text);

// A date's text in the JSON forms of the records: "yyyy-MM-dd HH:mm:ss".
QString jsonDateText(const QDateTime& date);

// Integers with the integer reader, decimals with the decimal reader (NULL or
// no number gives 0), identifiers exactly from the column's text (NULL or no
// number gives 0), flags as non-zero integers, dates through their parser,
// texts as stored (NULL gives a null text). A column the query does not
// select reads as NULL.
template <class T>
void readFields(T& row, const DBResultSet& rs, std::span<const Field<T>> fields)
{
    for (const Field<T>& f : fields) {
        if (f.column && !*f.column)
            continue;
        const int index = rs.columnIndexForName(QString::fromLatin1(f.column ? f.column : f.name));
        if (f.int32)
            row.*(f.int32) = rs.intForColumnIndex(index);
        else if (f.decimal)
            row.*(f.decimal) = decimalForColumnIndex(rs, index);
        else if (f.text)
            row.*(f.text) = rs.stringForColumnIndex(index);
        else if (f.int64)
            row.*(f.int64) = uidForColumnIndex(rs, index);
        else if (f.flag)
            row.*(f.flag) = rs.intForColumnIndex(index) != 0;
        else if (f.date) {
            const QString text = rs.stringForColumnIndex(index);
            row.*(f.date) = text.isNull() || !f.parseDate ? QDateTime() : f.parseDate(text);
        } else if (f.uid)
            row.*(f.uid) = uidForColumnIndex(rs, index);
        else if (f.real)
            row.*(f.real) = rs.doubleForColumnIndex(index);
    }
}

// The row's column values as a statement binds them: integers and flags as
// numbers, ids kept as text and decimals as their exact text, quantities as
// "%lf" text, dates as "yyyy-MM-dd HH:mm:ss"; a null text, a NaN decimal or an
// absent date as NULL.
template <class T>
void writeRow(const T& row, QVariantMap& values, std::span<const Field<T>> fields)
{
    for (const Field<T>& f : fields) {
        if (f.column && !*f.column)
            continue;
        const QString column = QString::fromLatin1(f.column ? f.column : f.name);
        if (f.int32)
            values.insert(column, static_cast<qint64>(row.*(f.int32)));
        else if (f.decimal)
            values.insert(column, (row.*(f.decimal)).isNaN() ? QVariant() : QVariant((row.*(f.decimal)).stringValue()));
        else if (f.text)
            values.insert(column, (row.*(f.text)).isNull() ? QVariant() : QVariant(row.*(f.text)));
        else if (f.int64)
            values.insert(column, static_cast<qint64>(row.*(f.int64)));
        else if (f.flag)
            values.insert(column, static_cast<qint64>(row.*(f.flag) ? 1 : 0));
        else if (f.date)
            values.insert(column, (row.*(f.date)).isValid() ? QVariant(jsonDateText(row.*(f.date))) : QVariant());
        else if (f.uid)
            values.insert(column, QString::number(row.*(f.uid)));
        else if (f.real)
            values.insert(column, realText(row.*(f.real)));
    }
}

// Decimals go out as their exact text, identifiers as exact integers, flags
// as booleans, dates as "yyyy-MM-dd HH:mm:ss"; a null text or an absent date
// as JSON null.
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
            json.insert(key, static_cast<qint64>(row.*(f.int64)));
        else if (f.flag)
            json.insert(key, row.*(f.flag));
        else if (f.date)
            json.insert(key, (row.*(f.date)).isValid() ? QJsonValue(jsonDateText(row.*(f.date))) : QJsonValue());
        else if (f.uid)
            json.insert(key, QString::number(row.*(f.uid)));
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
