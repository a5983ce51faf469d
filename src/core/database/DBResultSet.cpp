#include "core/database/DBResultSet.h"

#include "core/database/DBConnection.h"

#include <sqlcipher/sqlite3.h>

DBResultSet::DBResultSet(DBConnection* db, sqlite3_stmt* stmt, void* cached, const QString& sql)
    : db_(db)
    , stmt_(stmt)
    , cached_(cached)
    , sql_(sql)
{
}

DBResultSet::~DBResultSet()
{
    close();
}

void DBResultSet::close()
{
    if (!stmt_)
        return;
    db_->resultSetClosed(this);
    stmt_ = nullptr;
    cached_ = nullptr;
}

bool DBResultSet::next()
{
    if (!stmt_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        db_->noteFailure(sql_);
    }
    return false;
}

int DBResultSet::columnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

int DBResultSet::columnIndexForName(const QString& name) const
{
    if (!stmt_)
        return -1;
    if (nameToIndex_.isEmpty()) {
        const int count = sqlite3_column_count(stmt_);
        for (int i = 0; i < count; ++i) {
            const QString key = columnNameForIndex(i).toLower();
            if (!nameToIndex_.contains(key))
                nameToIndex_.insert(key, i);
        }
    }
    auto it = nameToIndex_.constFind(name.toLower());
    return it == nameToIndex_.constEnd() ? -1 : it.value();
}

QString DBResultSet::columnNameForIndex(int index) const
{
    if (!validIndex(index))
        return {};
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

bool DBResultSet::validIndex(int index) const
{
    return stmt_ && index >= 0 && index < sqlite3_column_count(stmt_);
}

bool DBResultSet::columnIndexIsNull(int index) const
{
    return !validIndex(index) || sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

QString DBResultSet::stringForColumnIndex(int index) const
{
    if (columnIndexIsNull(index))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    const int bytes = sqlite3_column_bytes(stmt_, index);
    if (!text)
        return {};
    return bytes == 0 ? QString(QLatin1String("")) : QString::fromUtf8(text, bytes);
}

int DBResultSet::intForColumnIndex(int index) const
{
    return columnIndexIsNull(index) ? 0 : sqlite3_column_int(stmt_, index);
}

std::int64_t DBResultSet::longLongIntForColumnIndex(int index) const
{
    return columnIndexIsNull(index) ? 0 : sqlite3_column_int64(stmt_, index);
}

double DBResultSet::doubleForColumnIndex(int index) const
{
    return columnIndexIsNull(index) ? 0.0 : sqlite3_column_double(stmt_, index);
}

bool DBResultSet::boolForColumnIndex(int index) const
{
    return intForColumnIndex(index) != 0;
}

QDateTime DBResultSet::dateForColumnIndex(int index) const
{
    if (columnIndexIsNull(index))
        return {};
    const double seconds = sqlite3_column_double(stmt_, index);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0));
}

QByteArray DBResultSet::dataForColumnIndex(int index) const
{
    if (columnIndexIsNull(index))
        return {};
    const void* blob = sqlite3_column_blob(stmt_, index);
    const int bytes = sqlite3_column_bytes(stmt_, index);
    if (!blob || bytes == 0)
        return QByteArray("");
    return QByteArray(static_cast<const char*>(blob), bytes);
}

QVariant DBResultSet::objectForColumnIndex(int index) const
{
    if (!validIndex(index))
        return QVariant::fromValue(nullptr);
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, index);
    case SQLITE_BLOB:
        return dataForColumnIndex(index);
    case SQLITE_NULL:
        return QVariant::fromValue(nullptr);
    default:
        return stringForColumnIndex(index);
    }
}

QVariantMap DBResultSet::resultDictionary() const
{
    QVariantMap map;
    const int count = columnCount();
    for (int i = 0; i < count; ++i)
        map.insert(columnNameForIndex(i), objectForColumnIndex(i));
    return map;
}
