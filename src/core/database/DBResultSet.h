#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>

struct sqlite3_stmt;
class DBConnection;

// The rows of one query, read one at a time with next(). Closed when
// destroyed; it must not outlive its connection. A column is found by its name
// as the query names it (case-insensitive); an unknown name or index reads as
// NULL.
class DBResultSet {
public:
    ~DBResultSet();
    DBResultSet(const DBResultSet&) = delete;
    DBResultSet& operator=(const DBResultSet&) = delete;

    // Steps to the next row; false at the end or on an error.
    [[nodiscard]] bool next();
    // Whether stepping stopped on an error rather than at the end: a failed
    // read is not an empty one.
    bool failed() const { return failed_; }
    void close();
    bool isClosed() const { return stmt_ == nullptr; }

    DBConnection& connection() const { return *db_; }
    const QString& query() const { return sql_; }

    int columnCount() const;
    int columnIndexForName(const QString& name) const; // -1 when unknown
    QString columnNameForIndex(int index) const;

    bool columnIndexIsNull(int index) const;
    bool columnIsNull(const QString& name) const { return columnIndexIsNull(columnIndexForName(name)); }

    QString stringForColumnIndex(int index) const; // null for NULL
    QString stringForColumn(const QString& name) const { return stringForColumnIndex(columnIndexForName(name)); }
    int intForColumnIndex(int index) const;
    int intForColumn(const QString& name) const { return intForColumnIndex(columnIndexForName(name)); }
    std::int64_t longLongIntForColumnIndex(int index) const;
    std::int64_t longLongIntForColumn(const QString& name) const
    {
        return longLongIntForColumnIndex(columnIndexForName(name));
    }
    double doubleForColumnIndex(int index) const;
    double doubleForColumn(const QString& name) const { return doubleForColumnIndex(columnIndexForName(name)); }
    bool boolForColumnIndex(int index) const;
    bool boolForColumn(const QString& name) const { return boolForColumnIndex(columnIndexForName(name)); }
    // Seconds since the epoch; invalid for NULL.
    QDateTime dateForColumnIndex(int index) const;
    QDateTime dateForColumn(const QString& name) const { return dateForColumnIndex(columnIndexForName(name)); }
    QByteArray dataForColumnIndex(int index) const; // null for NULL
    QByteArray dataForColumn(const QString& name) const { return dataForColumnIndex(columnIndexForName(name)); }

    // The value as stored: qint64, double, QString, QByteArray, or for NULL a
    // QVariant holding nullptr (null, but present).
    QVariant objectForColumnIndex(int index) const;
    QVariant objectForColumn(const QString& name) const { return objectForColumnIndex(columnIndexForName(name)); }
    // The current row as a map from column name (as the query names it) to value.
    QVariantMap resultDictionary() const;

private:
    friend class DBConnection;
    DBResultSet(DBConnection* db, sqlite3_stmt* stmt, void* cached, const QString& sql);
    bool validIndex(int index) const;

    DBConnection* db_;
    sqlite3_stmt* stmt_;
    void* cached_;
    QString sql_;
    bool failed_ = false;
    mutable QHash<QString, int> nameToIndex_;
};
