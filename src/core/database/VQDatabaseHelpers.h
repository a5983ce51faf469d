#pragma once

// Row mapping and column helpers over a connection and a result set: every
// data-access class builds its rows with these.

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <concepts>
#include <cstdint>
#include <memory>

// What a read helper found, and whether the read failed: a failed read (a
// locked or damaged database) is not an empty one. The rows read before a
// failure are kept. Use it as the list it holds.
template <class List>
struct DBRead : List {
    bool failed = false;
};

namespace vqdatabasehelpers_detail {

template <class T>
concept HasRowFactory = requires(DBResultSet& rs, DBConnection& db) {
    { T::initWithResultSet(rs, db) } -> std::same_as<std::shared_ptr<T>>;
};

template <class T>
std::shared_ptr<T> makeRow(DBResultSet& rs, DBConnection& db)
{
    if constexpr (HasRowFactory<T>)
        return T::initWithResultSet(rs, db);
    else if constexpr (std::constructible_from<T, DBResultSet&, DBConnection&>)
        return std::make_shared<T>(rs, db);
    else
        return std::make_shared<T>();
}

template <class T>
DBRead<QList<std::shared_ptr<T>>> mapRows(DBConnection& db, std::unique_ptr<DBResultSet> rs)
{
    DBRead<QList<std::shared_ptr<T>>> rows;
    if (!rs) {
        rows.failed = true;
        return rows;
    }
    while (rs->next()) {
        if (auto row = makeRow<T>(*rs, db))
            rows.append(std::move(row));
    }
    rows.failed = rs->failed();
    return rows;
}

DBRead<QList<QVariantMap>> mapDictionaries(std::unique_ptr<DBResultSet> rs);
DBRead<QStringList> mapStrings(const QString& columnName, std::unique_ptr<DBResultSet> rs);

} // namespace vqdatabasehelpers_detail

// One row object of class T per result row, in the query's order; rows that
// cannot be made are left out; a failed query is marked `failed`. The
// arguments bind to the `?` placeholders in order (one QVariantList argument
// is taken as the list of arguments).
template <class T, class... A>
[[nodiscard]] DBRead<QList<std::shared_ptr<T>>> fetchEntity(DBConnection& db, const QString& sql, const A&... args)
{
    return vqdatabasehelpers_detail::mapRows<T>(db, db.executeQuery(sql, args...));
}

// One map per result row from column name (as the query names it) to value;
// NULL is a QVariant holding nullptr.
template <class... A>
[[nodiscard]] DBRead<QList<QVariantMap>> fetchEntityForResultDictionary(DBConnection& db, const QString& sql, const A&... args)
{
    return vqdatabasehelpers_detail::mapDictionaries(db.executeQuery(sql, args...));
}

// That column's texts over the result rows, leaving out NULLs.
template <class... A>
[[nodiscard]] DBRead<QStringList> fetchStringWithColumnNameQuery(DBConnection& db, const QString& columnName, const QString& sql,
                                           const A&... args)
{
    return vqdatabasehelpers_detail::mapStrings(columnName, db.executeQuery(sql, args...));
}

// A 64-bit identifier read from the column's text so that no digit is lost:
// leading white space, an optional sign, then the digits up to the first other
// character; 0 for NULL, an unknown column or a text with no leading number;
// clamped to the 64-bit range.
std::int64_t uidForColumnIndex(const DBResultSet& rs, int index);
std::int64_t uidForColumn(const DBResultSet& rs, const QString& columnName);

// An amount read from the column's text as an exact decimal ("." as the point
// whatever the locale); zero, never NaN, for NULL or a text that is no number.
platform::Decimal decimalForColumn(const DBResultSet& rs, const QString& columnName);
platform::Decimal decimalForColumnIndex(const DBResultSet& rs, int index);

// The leading whole number of a text, as above (shared with option readers).
std::int64_t leadingInteger(const QString& text);
