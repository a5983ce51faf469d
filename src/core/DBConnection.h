#pragma once

#include "platform/decimal/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

class DBResultSet;

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// Binding of one argument to a `?` placeholder. Absent values (a null QString,
// a null QByteArray, an empty optional, nullptr, an invalid QVariant) bind as
// NULL; decimals bind as their exact text; dates as seconds since the epoch.
namespace dbbind {
bool bindNull(sqlite3_stmt* stmt, int index);
bool bindInt64(sqlite3_stmt* stmt, int index, std::int64_t value);
bool bindDouble(sqlite3_stmt* stmt, int index, double value);
bool bindText(sqlite3_stmt* stmt, int index, const QString& value);
bool bindUtf8(sqlite3_stmt* stmt, int index, const char* value);
bool bindBlob(sqlite3_stmt* stmt, int index, const QByteArray& value);
bool bindVariant(sqlite3_stmt* stmt, int index, const QVariant& value);
bool bindDecimal(sqlite3_stmt* stmt, int index, const platform::Decimal& value);
bool bindDate(sqlite3_stmt* stmt, int index, const QDateTime& value);

inline bool bind(sqlite3_stmt* s, int i, std::nullptr_t) { return bindNull(s, i); }
inline bool bind(sqlite3_stmt* s, int i, const QString& v) { return bindText(s, i, v); }
inline bool bind(sqlite3_stmt* s, int i, const char* v) { return bindUtf8(s, i, v); }
inline bool bind(sqlite3_stmt* s, int i, const QByteArray& v) { return bindBlob(s, i, v); }
inline bool bind(sqlite3_stmt* s, int i, const QVariant& v) { return bindVariant(s, i, v); }
inline bool bind(sqlite3_stmt* s, int i, const platform::Decimal& v) { return bindDecimal(s, i, v); }
inline bool bind(sqlite3_stmt* s, int i, const QDateTime& v) { return bindDate(s, i, v); }
template <std::integral T>
bool bind(sqlite3_stmt* s, int i, T v)
{
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (v > static_cast<T>(INT64_MAX))
            return bindDouble(s, i, static_cast<double>(v));
    }
    return bindInt64(s, i, static_cast<std::int64_t>(v));
}
template <std::floating_point T>
bool bind(sqlite3_stmt* s, int i, T v) { return bindDouble(s, i, static_cast<double>(v)); }
template <class T>
    requires std::is_enum_v<T>
bool bind(sqlite3_stmt* s, int i, T v) { return bindInt64(s, i, static_cast<std::int64_t>(v)); }
template <class T>
bool bind(sqlite3_stmt* s, int i, const std::optional<T>& v)
{
    return v ? bind(s, i, *v) : bindNull(s, i);
}

// A non-owning callable that binds every argument of one statement.
struct Binder {
    int count = 0;
    const void* context = nullptr;
    bool (*bindAll)(const void* context, sqlite3_stmt* stmt) = nullptr;
};

template <class... A>
Binder makeBinder(const std::tuple<const A&...>& args)
{
    Binder b;
    b.count = static_cast<int>(sizeof...(A));
    b.context = &args;
    b.bindAll = [](const void* ctx, sqlite3_stmt* stmt) {
        const auto& t = *static_cast<const std::tuple<const A&...>*>(ctx);
        return std::apply(
            [stmt](const A&... a) {
                int index = 0;
                return (bind(stmt, ++index, a) && ...);
            },
            t);
    };
    return b;
}
Binder makeListBinder(const QVariantList& args);

template <class... A>
inline constexpr bool isSingleList = sizeof...(A) == 1
    && (std::is_same_v<std::remove_cvref_t<A>, QVariantList> && ...);
} // namespace dbbind

// One connection to a SQLite (SQLCipher) database file: open, key, run
// statements with bound arguments, read result sets. A connection is used by
// one thread at a time; it takes no lock of its own.
//
// Statement failures never throw: they answer false or no result set and are
// logged (category "ledrix.db", with the SQL text but never its arguments).
class DBConnection {
public:
    explicit DBConnection(const QString& path);
    ~DBConnection();
    DBConnection(const DBConnection&) = delete;
    DBConnection& operator=(const DBConnection&) = delete;

    const QString& databasePath() const { return path_; }

    // Read-write, created when missing; busy connections are retried for 2 s.
    bool open();
    // Finalises every statement (open result sets are closed) and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* sqliteHandle() const { return db_; }

    // Keys the connection with a pass phrase (SQLCipher version 3 file
    // format). Deriving the page key is slow by design, so keying again with
    // the same pass phrase is a no-op.
    bool setKey(const QString& passPhrase);
    bool isKeyed() const { return keyed_; }

    // Prepared-statement cache: statements are kept by SQL text for reuse.
    void setShouldCacheStatements(bool value);
    bool shouldCacheStatements() const { return cacheStatements_; }
    // Finalises every cached statement that no open result set uses.
    void clearCachedStatements();
    int cachedStatementCount() const { return static_cast<int>(cache_.size()); }
    // Every statement SQLite holds for this connection (cached or in use).
    int preparedStatementCount() const;

    // Runs one statement with its arguments bound to the `?` placeholders in
    // order; answers whether it succeeded.
    bool executeUpdate(const QString& sql) { return executeUpdateWith(sql, {}); }
    bool executeUpdate(const QString& sql, const QVariantList& args)
    {
        return executeUpdateWith(sql, dbbind::makeListBinder(args));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !dbbind::isSingleList<A...>)
    bool executeUpdate(const QString& sql, const A&... args)
    {
        const std::tuple<const A&...> t(args...);
        return executeUpdateWith(sql, dbbind::makeBinder(t));
    }

    // Runs a query; answers its result set, or nothing when it failed.
    std::unique_ptr<DBResultSet> executeQuery(const QString& sql) { return executeQueryWith(sql, {}); }
    std::unique_ptr<DBResultSet> executeQuery(const QString& sql, const QVariantList& args)
    {
        return executeQueryWith(sql, dbbind::makeListBinder(args));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !dbbind::isSingleList<A...>)
    std::unique_ptr<DBResultSet> executeQuery(const QString& sql, const A&... args)
    {
        const std::tuple<const A&...> t(args...);
        return executeQueryWith(sql, dbbind::makeBinder(t));
    }

    // The first column of the first row as an integer (0 when there is none).
    template <class... A>
    std::int64_t intForQuery(const QString& sql, const A&... args);

    // Several statements separated by ";", without arguments (schema scripts).
    bool executeStatements(const QString& sql);

    bool tableExists(const QString& tableName);
    // The table name is checked against the schema before it reaches SQL.
    bool columnExists(const QString& columnName, const QString& tableName);

    bool beginTransaction();          // exclusive
    bool beginDeferredTransaction();
    bool commit();
    bool rollback();
    bool isInTransaction() const;

    int lastErrorCode() const;
    QString lastErrorMessage() const;
    bool hadError() const;
    std::int64_t lastInsertRowId() const;
    int changes() const;
    bool hasOpenResultSets() const { return !openResultSets_.isEmpty(); }
    void closeOpenResultSets();

private:
    friend class DBResultSet;
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
        bool orphan = false; // dropped from the cache while in use: finalised on release
    };

    bool executeUpdateWith(const QString& sql, const dbbind::Binder& binder);
    std::unique_ptr<DBResultSet> executeQueryWith(const QString& sql, const dbbind::Binder& binder);
    // Prepares (or takes from the cache) and binds; nullptr on failure.
    sqlite3_stmt* prepare(const QString& sql, const dbbind::Binder& binder, CachedStatement** cached);
    void releaseStatement(sqlite3_stmt* stmt, CachedStatement* cached);
    void resultSetClosed(DBResultSet* rs);
    void logError(const QString& sql) const;

    QString path_;
    sqlite3* db_ = nullptr;
    bool keyed_ = false;
    QByteArray keyDigest_;
    bool cacheStatements_ = false;
    QHash<QString, CachedStatement*> cache_;
    QString lastSql_; // the last statement taken from the cache, held so its text stays alive
    CachedStatement* lastCached_ = nullptr;
    QSet<DBResultSet*> openResultSets_;
};

#include "core/DBResultSet.h"

template <class... A>
std::int64_t DBConnection::intForQuery(const QString& sql, const A&... args)
{
    auto rs = executeQuery(sql, args...);
    if (!rs || !rs->next())
        return 0;
    return rs->longLongIntForColumnIndex(0);
}
