#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>

class DBConnection;

// Register, for one process, of the cloud entities whose local table gained a
// column (or was created) at this launch, so that they are downloaded again
// in full. Lives in memory only and starts empty at every launch.
class VQDBUpdateManager {
public:
    static VQDBUpdateManager& sharedInstance();

    // Runs one column addition; when it succeeds (only the first time it runs
    // against the table) the entity is marked. Additions run at every start
    // and fail once the column is there: that failure is logged quietly.
    [[nodiscard]] static bool alterTableWithSyncTableName(const QString& syncTableName, const QString& sql,
                                                          DBConnection& db);
    // Runs one column addition and marks nothing.
    [[nodiscard]] static bool alterTableWithSQL(const QString& sql, DBConnection& db);
    static void setTableName(const QString& syncTableName, bool isUpdate);
    // A copy of the register.
    static QHash<QString, bool> tableNameAndIsUpdateDict();
    // The register's entities in the order they were first marked: the order
    // of the schema steps, so the list of tables to download again is stable.
    static QStringList tableNames();

    // Tests: empties the register, as at a new launch.
    static void resetForTesting();

private:
    VQDBUpdateManager() = default;
    std::mutex mutex_;
    QHash<QString, bool> tableNameAndIsUpdateDict_;
    QStringList order_;
};
