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
#include <functional>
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
[[nodiscard]] bool bindNull(sqlite3_stmt* stmt, int index);
[[nodiscard]] bool bindInt64(sqlite3_stmt* stmt, int index, std::int64_t value);
[[nodiscard]] bool bindDouble(sqlite3_stmt* stmt, int index, double value);
[[nodiscard]] bool bindText(sqlite3_stmt* stmt, int index, const QString& value);
[[nodiscard]] bool bindUtf8(sqlite3_stmt* stmt, int index, const char* value);
[[nodiscard]] bool bindBlob(sqlite3_stmt* stmt, int index, const QByteArray& value);
[[nodiscard]] bool bindVariant(sqlite3_stmt* stmt, int index, const QVariant& value);
[[nodiscard]] bool bindDecimal(sqlite3_stmt* stmt, int index, const platform::Decimal& value);
[[nodiscard]] bool bindDate(sqlite3_stmt* stmt, int index, const QDateTime& value);

[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, std::nullptr_t) { return bindNull(s, i); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const QString& v) { return bindText(s, i, v); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const char* v) { return bindUtf8(s, i, v); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const QByteArray& v) { return bindBlob(s, i, v); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const QVariant& v) { return bindVariant(s, i, v); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const platform::Decimal& v) { return bindDecimal(s, i, v); }
[[nodiscard]] inline bool bind(sqlite3_stmt* s, int i, const QDateTime& v) { return bindDate(s, i, v); }
template <std::integral T>
[[nodiscard]] bool bind(sqlite3_stmt* s, int i, T v)
{
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
        if (v > static_cast<T>(INT64_MAX))
            return bindDouble(s, i, static_cast<double>(v));
    }
    return bindInt64(s, i, static_cast<std::int64_t>(v));
}
template <std::floating_point T>
[[nodiscard]] bool bind(sqlite3_stmt* s, int i, T v) { return bindDouble(s, i, static_cast<double>(v)); }
template <class T>
    requires std::is_enum_v<T>
[[nodiscard]] bool bind(sqlite3_stmt* s, int i, T v) { return bindInt64(s, i, static_cast<std::int64_t>(v)); }
template <class T>
[[nodiscard]] bool bind(sqlite3_stmt* s, int i, const std::optional<T>& v)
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
// Statement failures never throw: they answer false, no result set or no
// value, and are logged (category "ledrix.db", with the SQL text but never its
// arguments).
//
// Inside a transaction begun here, a failure of the file itself (full, I/O,
// damaged, busy; see isStorageError) breaks the transaction: SQLite may
// already have rolled it back, so later statements are refused rather than
// committed one by one, and commit() rolls back and answers false. Failures
// of a statement (a missing table, a constraint) leave the transaction alone:
// the caller decides.
class DBConnection {
public:
    // Told of every failed statement, with its extended error code.
    using FailureHandler = std::function<void(int code)>;

    explicit DBConnection(const QString& path);
    ~DBConnection();
    DBConnection(const DBConnection&) = delete;
    DBConnection& operator=(const DBConnection&) = delete;

    const QString& databasePath() const { return path_; }

    // Read-write, created when missing; busy connections are retried for 2 s.
    [[nodiscard]] bool open();
    // Finalises every statement (open result sets are closed) and closes.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* sqliteHandle() const { return db_; }

    // Keys the connection with a pass phrase (SQLCipher version 3 file
    // format). Deriving the page key is slow by design, so keying again with
    // the same pass phrase is a no-op. A wrong pass phrase is not noticed
    // here but by the first read ("file is encrypted or is not a database").
    [[nodiscard]] bool setKey(const QString& passPhrase);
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
    [[nodiscard]] bool executeUpdate(const QString& sql) { return executeUpdateWith(sql, {}); }
    [[nodiscard]] bool executeUpdate(const QString& sql, const QVariantList& args)
    {
        return executeUpdateWith(sql, dbbind::makeListBinder(args));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !dbbind::isSingleList<A...>)
    [[nodiscard]] bool executeUpdate(const QString& sql, const A&... args)
    {
        const std::tuple<const A&...> t(args...);
        return executeUpdateWith(sql, dbbind::makeBinder(t));
    }

    // Runs a query; answers its result set, or nothing when it failed. A
    // result set can still fail while it is read (DBResultSet::failed).
    [[nodiscard]] std::unique_ptr<DBResultSet> executeQuery(const QString& sql)
    {
        return executeQueryWith(sql, {});
    }
    [[nodiscard]] std::unique_ptr<DBResultSet> executeQuery(const QString& sql, const QVariantList& args)
    {
        return executeQueryWith(sql, dbbind::makeListBinder(args));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && !dbbind::isSingleList<A...>)
    [[nodiscard]] std::unique_ptr<DBResultSet> executeQuery(const QString& sql, const A&... args)
    {
        const std::tuple<const A&...> t(args...);
        return executeQueryWith(sql, dbbind::makeBinder(t));
    }

    // The first column of the first row as an integer; 0 when there is no
    // row; nothing when the query failed (a locked or damaged database is not
    // a count of 0).
    template <class... A>
    [[nodiscard]] std::optional<std::int64_t> intForQuery(const QString& sql, const A&... args);

    // Several statements separated by ";", without arguments (schema scripts).
    [[nodiscard]] bool executeStatements(const QString& sql);

    // False also when the lookup itself failed (hadError() tells).
    [[nodiscard]] bool tableExists(const QString& tableName);
    // The table name is checked against the schema before it reaches SQL.
    [[nodiscard]] bool columnExists(const QString& columnName, const QString& tableName);

    [[nodiscard]] bool beginTransaction(); // exclusive
    [[nodiscard]] bool beginDeferredTransaction();
    // Whether the transaction was committed. A commit that fails, or one
    // asked of a broken transaction, rolls back: no transaction stays open.
    [[nodiscard]] bool commit();
    // Whether no transaction is left open (true when none was).
    [[nodiscard]] bool rollback();
    bool isInTransaction() const;
    // Whether a failure of the file broke the transaction begun here.
    bool isTransactionBroken() const { return transactionBroken_; }

    int lastErrorCode() const;
    QString lastErrorMessage() const;
    bool hadError() const;
    std::int64_t lastInsertRowId() const;
    int changes() const;
    bool hasOpenResultSets() const { return !openResultSets_.isEmpty(); }
    void closeOpenResultSets();

    // Whether an error code (primary or extended) says the database file
    // itself failed: busy or locked, full, an I/O error, damaged, not a
    // database (or the wrong key), read-only, cannot be opened, out of memory.
    // Every other error is the statement's own.
    static bool isStorageError(int code);
    // Whether the code says the file is damaged or cannot be decrypted.
    static bool isDamageError(int code);

    void setFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

    // While one lives, failures of the statement's own (a column that is
    // already there, a table not created yet) are logged below warning
    // level: the caller expects them. Failures of the file are still
    // warnings.
    class ExpectedFailures {
    public:
        explicit ExpectedFailures(DBConnection& db)
            : db_(db)
        {
            ++db_.expectedFailures_;
        }
        ~ExpectedFailures() { --db_.expectedFailures_; }
        ExpectedFailures(const ExpectedFailures&) = delete;
        ExpectedFailures& operator=(const ExpectedFailures&) = delete;

    private:
        DBConnection& db_;
    };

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
    // Logs a failed statement, marks a broken transaction and tells the handler.
    void noteFailure(const QString& sql, int code, const char* message);
    void noteFailure(const QString& sql);
    bool refusedInBrokenTransaction(const QString& sql) const;
    // Transaction control, which a broken transaction never refuses.
    bool runControl(const char* sql);

    QString path_;
    sqlite3* db_ = nullptr;
    bool keyed_ = false;
    QByteArray keyDigest_;
    bool cacheStatements_ = false;
    QHash<QString, CachedStatement*> cache_;
    QString lastSql_; // the last statement taken from the cache, held so its text stays alive
    CachedStatement* lastCached_ = nullptr;
    QSet<DBResultSet*> openResultSets_;
    bool transactionOpen_ = false;   // begun here and not yet ended
    bool transactionBroken_ = false;
    int expectedFailures_ = 0;
    FailureHandler failureHandler_;
};

#include "core/database/DBResultSet.h"

template <class... A>
std::optional<std::int64_t> DBConnection::intForQuery(const QString& sql, const A&... args)
{
    auto rs = executeQuery(sql, args...);
    if (!rs)
        return std::nullopt;
    if (!rs->next()) {
        if (rs->failed())
            return std::nullopt;
        return 0;
    }
    return rs->longLongIntForColumnIndex(0);
}
