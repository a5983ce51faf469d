#pragma once

// What the promotion tables' data-access classes share: the schema steps, the
// finders by a list of uids, the validity test by date and the save of one
// cloud dictionary (count, then insert or update).

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

template <class T>
using RowList = QList<std::shared_ptr<T>>;

// What a finder by a list of rules or uids answers: nothing when it had nothing
// to ask for (no statement ran), otherwise the rows, marked `failed` when a
// statement failed (a failed read is not an empty one).
template <class T>
using FoundRows = std::optional<DBRead<RowList<T>>>;

namespace promotiondao {

// SQLite's default bound-parameter limit: longer IN lists are split.
inline constexpr qsizetype kMaxBoundArguments = 999;

// One column step through the schema registry, under the table's cloud entity.
bool alterTable(DBConnection& db, const QString& syncTableName, const QString& sql);
bool deleteAll(DBConnection& db, const QString& table);

// "select * from `table` where `column` IN (?,...)" over the uids, split into
// statements of at most kMaxBoundArguments arguments, all in one database
// block; rows in database order, statement after statement. Nothing for no
// uids. Table and column names come from the callers' constants.
template <class T>
FoundRows<T> findByUids(const QString& table, const QString& column, const QStringList& uids);

// The rows of one statement, in one database block; `failed` also when the
// block could not run.
template <class T, class... A>
DBRead<RowList<T>> findList(const QString& sql, const A&... args)
{
    DBRead<RowList<T>> rows;
    rows.failed = true;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = fetchEntity<T>(db, sql, args...); });
    return rows;
}

// The first row of one statement, or nullptr.
template <class T, class... A>
std::shared_ptr<T> findFirst(const QString& sql, const A&... args)
{
    const auto rows = findList<T>(sql, args...);
    return rows.isEmpty() ? nullptr : rows.first();
}

// The validity test of the rule table as a sub-select: enabled rules whose
// period encloses the bound time. Texts are compared on their first nineteen
// characters against a whole-second text, so a rule ending "23:59:59" still
// applies during that second and a stored fraction changes nothing.
QString validRuleUidsSelect();
// The time as the whole-second text the validity test binds; the clock's now
// for an absent date.
QString validityText(const QDateTime& date);

// Pieces of a cloud dictionary as statement arguments.
QVariant plain(const QJsonValue& value);        // as it came; NULL when missing or null
QVariant uidText(const QJsonValue& value);      // decimal text; NULL when missing or null
QVariant nestedUidText(const QJsonObject& json, const QString& key); // json[key]["uid"]
// An amount rounded half up to two places, as its decimal text; NULL when
// missing, null, "null" or no number.
QVariant roundedAmount(const QJsonValue& value);

// Counts the rows with the uid and runs the insert (none) or the update;
// answers whether the statement ran. A failed count is a failure, never taken
// as "no row".
bool insertOrUpdate(DBConnection& db, const QString& table, const QVariant& uid, const QString& insertSql,
                    const QVariantList& insertArgs, const QString& updateSql, const QVariantList& updateArgs);

QString placeholders(qsizetype count);

} // namespace promotiondao

template <class T>
FoundRows<T> promotiondao::findByUids(const QString& table, const QString& column, const QStringList& uids)
{
    if (uids.isEmpty())
        return std::nullopt;
    DBRead<RowList<T>> rows;
    rows.failed = true;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows.failed = false;
        for (qsizetype start = 0; start < uids.size(); start += kMaxBoundArguments) {
            const QStringList chunk = uids.mid(start, kMaxBoundArguments);
            QVariantList args;
            args.reserve(chunk.size());
            for (const QString& uid : chunk)
                args.append(uid);
            const QString sql = QStringLiteral("select * from `%1` where `%2` IN (%3)")
                                    .arg(table, column, placeholders(chunk.size()));
            auto part = fetchEntity<T>(db, sql, args);
            rows.append(part);
            if (part.failed) {
                rows.failed = true;
                return;
            }
        }
    });
    return rows;
}
