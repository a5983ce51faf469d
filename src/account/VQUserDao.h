#pragma once

#include <QString>

class DBConnection;

// The local table `user`: the store account as the data synchronisation
// downloads it ("SyncUser").
class VQUserDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncUser");

    // Creates the table when missing, then adds `secondIndustry`; answers
    // whether the creation statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // A schema step of "SyncUser": marks it for a full download when the column is new.
    static bool alterTableWithSecondIndustry(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQUserDao() = delete;
};
