#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

class DBConnection;

// What the download's refill and the pushed changes share: emptying local
// tables and turning cloud values into statement arguments.
class VQSyncTool {
public:
    // Empties the local table of every cloud table name that has one; answers
    // whether every statement succeeded.
    [[nodiscard]] static bool batchDeleteTables(const QStringList& cloudTableNames, DBConnection& db);
    // "delete from `table`"; the name must be a table the schema knows.
    [[nodiscard]] static bool deleteTable(const QString& localTableName, DBConnection& db);
    // The argument for a cloud value: numbers as their plain decimal text
    // (integers exactly, fractions in their shortest round-trip form, flags
    // as 1/0), null, a missing value and the text "null" as "", other texts
    // as they are, arrays and objects as their compact JSON text. Never a SQL
    // NULL.
    static QString valueBySyncValue(const QJsonValue& value);

    // Whether a name read from data can be put between back quotes.
    static bool isPlainName(const QString& name);

    VQSyncTool() = delete;
};
