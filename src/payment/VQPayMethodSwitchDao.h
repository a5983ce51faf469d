#pragma once

#include <QString>

class DBConnection;

// The outside payment services switched on for the store, `pay_method_switch`.
class VQPayMethodSwitchDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncPayMethodSwitch");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithShowName(DBConnection& db);

    VQPayMethodSwitchDao() = delete;
};
