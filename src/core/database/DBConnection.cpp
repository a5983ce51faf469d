#include "core/database/DBConnection.h"

#include "platform/foundation/Folders.h"

#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
#include <string>

#include <mutex>

Q_LOGGING_CATEGORY(lcDatabase, "ledrix.db")

namespace dbconnection_detail {

// Busy (locked) databases are retried for this long before failing.
constexpr int kBusyTimeoutMs = 2000;

QByteArray digestOf(const QString& passPhrase)
{
    return QCryptographicHash::hash(passPhrase.toUtf8(), QCryptographicHash::Sha256);
}

// Files are in the SQLCipher 3 format. SQLCipher 4 and later default to other
// settings, so they are told to use the version 3 ones.
std::once_flag versionChecked;
bool needsCompatibilityPragma = false;

void checkCipherVersion(sqlite3* db)
{
    std::call_once(versionChecked, [db] {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version;", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            needsCompatibilityPragma = text && QByteArray(text).split('.').value(0).toInt() >= 4;
        }
        sqlite3_finalize(stmt);
    });
}

bool bindAllVariants(const void* ctx, sqlite3_stmt* stmt)
{
    const auto& list = *static_cast<const QVariantList*>(ctx);
    for (int i = 0; i < list.size(); ++i) {
        if (!dbbind::bindVariant(stmt, i + 1, list.at(i)))
            return false;
    }
    return true;
}

} // namespace dbconnection_detail

namespace dbbind {

bool bindNull(sqlite3_stmt* stmt, int index)
{
    return sqlite3_bind_null(stmt, index) == SQLITE_OK;
}

bool bindInt64(sqlite3_stmt* stmt, int index, std::int64_t value)
{
    return sqlite3_bind_int64(stmt, index, value) == SQLITE_OK;
}

bool bindDouble(sqlite3_stmt* stmt, int index, double value)
{
    return sqlite3_bind_double(stmt, index, value) == SQLITE_OK;
}

bool bindText(sqlite3_stmt* stmt, int index, const QString& value)
{
    if (value.isNull())
        return bindNull(stmt, index);
    // Converted once into a reused buffer; SQLite keeps its own copy.
    thread_local QByteArray buffer;
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype needed = encoder.requiredSpace(value.size());
    if (buffer.size() < needed)
        buffer.resize(std::max<qsizetype>(needed, 256));
    char* end = encoder.appendToBuffer(buffer.data(), value);
    return sqlite3_bind_text(stmt, index, buffer.constData(), static_cast<int>(end - buffer.constData()),
                             SQLITE_TRANSIENT)
        == SQLITE_OK;
}

bool bindUtf8(sqlite3_stmt* stmt, int index, const char* value)
{
    if (!value)
        return bindNull(stmt, index);
    return sqlite3_bind_text(stmt, index, value, -1, SQLITE_TRANSIENT) == SQLITE_OK;
}

bool bindBlob(sqlite3_stmt* stmt, int index, const QByteArray& value)
{
    if (value.isNull())
        return bindNull(stmt, index);
    return sqlite3_bind_blob(stmt, index, value.constData(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT)
        == SQLITE_OK;
}

bool bindDecimal(sqlite3_stmt* stmt, int index, const platform::Decimal& value)
{
    if (value.isNaN())
        return bindNull(stmt, index);
    const std::string text = value.toStdString(); // ASCII digits; short texts need no allocation
    return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool bindDate(sqlite3_stmt* stmt, int index, const QDateTime& value)
{
    if (!value.isValid())
        return bindNull(stmt, index);
    return bindDouble(stmt, index, static_cast<double>(value.toMSecsSinceEpoch()) / 1000.0);
}

bool bindVariant(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return bindNull(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return bindInt64(stmt, index, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return bindInt64(stmt, index, value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        return v > static_cast<qulonglong>(INT64_MAX) ? bindDouble(stmt, index, static_cast<double>(v))
                                                      : bindInt64(stmt, index, static_cast<qint64>(v));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return bindDouble(stmt, index, value.toDouble());
    case QMetaType::QByteArray:
        return bindBlob(stmt, index, value.toByteArray());
    case QMetaType::QDateTime:
        return bindDate(stmt, index, value.toDateTime());
    case QMetaType::QString:
        return bindText(stmt, index, value.toString());
    default:
        if (value.canConvert<QString>())
            return bindText(stmt, index, value.toString());
        qCWarning(lcDatabase) << "cannot bind a value of type" << value.typeName();
        return false;
    }
}

Binder makeListBinder(const QVariantList& args)
{
    Binder b;
    b.count = static_cast<int>(args.size());
    b.context = &args;
    b.bindAll = &dbconnection_detail::bindAllVariants;
    return b;
}

} // namespace dbbind

DBConnection::DBConnection(const QString& path)
    : path_(path)
{
}

DBConnection::~DBConnection()
{
    close();
}

bool DBConnection::open()
{
    if (db_)
        return true;
    if (!path_.isEmpty())
        platform::Folders::ensureOwnerOnlyFolder(QFileInfo(path_).absolutePath());
    const QByteArray file = path_.isEmpty() ? QByteArray(":memory:") : QFile::encodeName(path_);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(file.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    if (rc != SQLITE_OK) {
        qCWarning(lcDatabase) << "cannot open database" << path_ << ":"
                              << (handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        sqlite3_close(handle);
        return false;
    }
    db_ = handle;
    if (!path_.isEmpty())
        platform::Folders::makeOwnerOnly(path_);
    sqlite3_busy_timeout(db_, dbconnection_detail::kBusyTimeoutMs);
    return true;
}

void DBConnection::close()
{
    if (!db_)
        return;
    closeOpenResultSets();
    clearCachedStatements();
    // Statements someone still holds outside our bookkeeping would keep the
    // file open; finalise them so the close really happens.
    while (sqlite3_stmt* stmt = sqlite3_next_stmt(db_, nullptr))
        sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    keyed_ = false;
    transactionOpen_ = false;
    transactionBroken_ = false;
    keyDigest_.clear();
}

bool DBConnection::setKey(const QString& passPhrase)
{
    if (!db_)
        return false;
    const QByteArray digest = dbconnection_detail::digestOf(passPhrase);
    if (keyed_ && digest == keyDigest_)
        return true;
    const QByteArray bytes = passPhrase.toUtf8();
    if (sqlite3_key(db_, bytes.constData(), static_cast<int>(bytes.size())) != SQLITE_OK) {
        noteFailure(QStringLiteral("(key)"));
        return false;
    }
    dbconnection_detail::checkCipherVersion(db_);
    if (dbconnection_detail::needsCompatibilityPragma)
        sqlite3_exec(db_, "PRAGMA cipher_compatibility = 3;", nullptr, nullptr, nullptr);
    keyed_ = true;
    keyDigest_ = digest;
    return true;
}

void DBConnection::setShouldCacheStatements(bool value)
{
    cacheStatements_ = value;
    if (!value)
        clearCachedStatements();
}

void DBConnection::clearCachedStatements()
{
    lastSql_ = QString();
    lastCached_ = nullptr;
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        CachedStatement* c = it.value();
        if (c->inUse) {
            c->orphan = true;
        } else {
            sqlite3_finalize(c->stmt);
            delete c;
        }
    }
    cache_.clear();
}

int DBConnection::preparedStatementCount() const
{
    if (!db_)
        return 0;
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db_, nullptr); s; s = sqlite3_next_stmt(db_, s))
        ++count;
    return count;
}

bool DBConnection::isStorageError(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

bool DBConnection::isDamageError(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void DBConnection::noteFailure(const QString& sql)
{
    if (!db_)
        return;
    noteFailure(sql, sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
}

void DBConnection::noteFailure(const QString& sql, int code, const char* message)
{
    const bool storage = isStorageError(code);
    if (expectedFailures_ > 0 && !storage)
        qCDebug(lcDatabase).nospace() << "expected failure " << code << " \"" << message << "\" in: " << sql;
    else
        qCWarning(lcDatabase).nospace() << "error " << code << " \"" << message << "\" in: " << sql;
    // SQLite may roll a transaction back by itself after such a failure; the
    // rest of the block would then commit statement by statement.
    if (transactionOpen_ && !transactionBroken_ && (storage || (db_ && sqlite3_get_autocommit(db_) != 0))) {
        transactionBroken_ = true;
        qCWarning(lcDatabase) << "the transaction failed; it will be rolled back";
    }
    if (failureHandler_)
        failureHandler_(code);
}

bool DBConnection::refusedInBrokenTransaction(const QString& sql) const
{
    if (!transactionBroken_)
        return false;
    qCWarning(lcDatabase) << "statement refused in a failed transaction:" << sql;
    return true;
}

sqlite3_stmt* DBConnection::prepare(const QString& sql, const dbbind::Binder& binder, CachedStatement** cached)
{
    *cached = nullptr;
    if (!db_) {
        qCWarning(lcDatabase) << "statement on a closed database:" << sql;
        return nullptr;
    }
    if (refusedInBrokenTransaction(sql))
        return nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (cacheStatements_) {
        // A loop repeats the same statement text: skip hashing it again.
        if (lastCached_ && !lastCached_->inUse && sql.constData() == lastSql_.constData()
            && sql.size() == lastSql_.size()) {
            *cached = lastCached_;
            stmt = lastCached_->stmt;
        } else {
            auto it = cache_.constFind(sql);
            if (it != cache_.constEnd() && !it.value()->inUse) {
                *cached = it.value();
                stmt = (*cached)->stmt;
                lastSql_ = it.key();
                lastCached_ = it.value();
            }
        }
    }
    if (!stmt) {
        const int rc = sqlite3_prepare16_v2(db_, sql.utf16(), static_cast<int>(sql.size() * 2), &stmt, nullptr);
        if (rc != SQLITE_OK) {
            noteFailure(sql);
            sqlite3_finalize(stmt);
            return nullptr;
        }
        if (cacheStatements_ && !cache_.contains(sql)) {
            *cached = new CachedStatement{stmt, false, false};
            cache_.insert(sql, *cached);
            lastSql_ = sql;
            lastCached_ = *cached;
        }
    }
    if (!stmt) // empty SQL (only white space or comments)
        return nullptr;
    const int expected = sqlite3_bind_parameter_count(stmt);
    bool ok = expected == binder.count;
    if (!ok)
        qCWarning(lcDatabase) << "statement expects" << expected << "arguments, got" << binder.count << ":" << sql;
    else if (binder.count > 0 && !binder.bindAll(binder.context, stmt)) {
        ok = false;
        noteFailure(sql);
    }
    if (!ok) {
        releaseStatement(stmt, *cached);
        *cached = nullptr;
        return nullptr;
    }
    if (*cached)
        (*cached)->inUse = true;
    return stmt;
}

void DBConnection::releaseStatement(sqlite3_stmt* stmt, CachedStatement* cached)
{
    if (!cached) {
        sqlite3_finalize(stmt);
        return;
    }
    cached->inUse = false;
    if (cached->orphan) {
        sqlite3_finalize(stmt);
        delete cached;
        return;
    }
    // Every use binds all of its arguments again, so old bindings need no clearing.
    sqlite3_reset(stmt);
}

bool DBConnection::executeUpdateWith(const QString& sql, const dbbind::Binder& binder)
{
    CachedStatement* cached = nullptr;
    sqlite3_stmt* stmt = prepare(sql, binder, &cached);
    if (!stmt)
        return false;
    int rc = sqlite3_step(stmt);
    // A statement that answers rows (a pragma, a select run as an update) is
    // stepped to its end.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        noteFailure(sql);
    releaseStatement(stmt, cached);
    return ok;
}

std::unique_ptr<DBResultSet> DBConnection::executeQueryWith(const QString& sql, const dbbind::Binder& binder)
{
    CachedStatement* cached = nullptr;
    sqlite3_stmt* stmt = prepare(sql, binder, &cached);
    if (!stmt)
        return nullptr;
    std::unique_ptr<DBResultSet> rs(new DBResultSet(this, stmt, cached, sql));
    openResultSets_.insert(rs.get());
    return rs;
}

void DBConnection::resultSetClosed(DBResultSet* rs)
{
    openResultSets_.remove(rs);
    releaseStatement(rs->stmt_, static_cast<CachedStatement*>(rs->cached_));
}

void DBConnection::closeOpenResultSets()
{
    const auto sets = openResultSets_;
    for (DBResultSet* rs : sets)
        rs->close();
}

bool DBConnection::executeStatements(const QString& sql)
{
    if (!db_ || refusedInBrokenTransaction(sql))
        return false;
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        noteFailure(sql, sqlite3_extended_errcode(db_), message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool DBConnection::tableExists(const QString& tableName)
{
    auto rs = executeQuery(QStringLiteral("select [sql] from sqlite_master where [type] = 'table' and lower(name) = ?"),
                           tableName.toLower());
    return rs && rs->next();
}

bool DBConnection::columnExists(const QString& columnName, const QString& tableName)
{
    // PRAGMA takes no bound arguments: the name used is the one the schema
    // itself holds, so no outside text reaches the SQL.
    QString storedName;
    if (auto rs = executeQuery(QStringLiteral("select name from sqlite_master where [type] = 'table' and lower(name) = ?"),
                               tableName.toLower());
        rs && rs->next()) {
        storedName = rs->stringForColumnIndex(0);
    }
    if (storedName.isEmpty())
        return false;
    QString quoted = storedName;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    auto rs = executeQuery(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    const QString wanted = columnName.toLower();
    while (rs && rs->next()) {
        if (rs->stringForColumn(QStringLiteral("name")).toLower() == wanted)
            return true;
    }
    return false;
}

bool DBConnection::runControl(const char* sql)
{
    if (!db_)
        return false;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        noteFailure(QString::fromLatin1(sql));
        return false;
    }
    return true;
}

bool DBConnection::beginTransaction()
{
    if (!executeUpdate(QStringLiteral("begin exclusive transaction")))
        return false;
    transactionOpen_ = true;
    transactionBroken_ = false;
    return true;
}

bool DBConnection::beginDeferredTransaction()
{
    if (!executeUpdate(QStringLiteral("begin deferred transaction")))
        return false;
    transactionOpen_ = true;
    transactionBroken_ = false;
    return true;
}

bool DBConnection::commit()
{
    if (transactionBroken_) {
        if (!rollback())
            qCWarning(lcDatabase) << "a failed transaction could not be rolled back";
        return false;
    }
    if (runControl("commit transaction")) {
        transactionOpen_ = false;
        return true;
    }
    // A failed commit can leave the transaction open; nothing of it may land later.
    transactionOpen_ = false;
    if (isInTransaction() && !runControl("rollback transaction"))
        qCWarning(lcDatabase) << "a transaction whose commit failed could not be rolled back";
    return false;
}

bool DBConnection::rollback()
{
    transactionOpen_ = false;
    transactionBroken_ = false;
    if (!isInTransaction())
        return true;
    return runControl("rollback transaction");
}

bool DBConnection::isInTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

int DBConnection::lastErrorCode() const
{
    return db_ ? sqlite3_errcode(db_) : SQLITE_MISUSE;
}

QString DBConnection::lastErrorMessage() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("database closed");
}

bool DBConnection::hadError() const
{
    const int code = lastErrorCode();
    return code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW;
}

std::int64_t DBConnection::lastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int DBConnection::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}
