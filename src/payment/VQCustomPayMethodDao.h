#pragma once

#include <QString>

class DBConnection;

// The pay methods the store defined itself, `custom_pay_method`.
class VQCustomPayMethodDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomPayMethod");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithUseForRecharge(DBConnection& db);
    static bool alterTableWithOrderNum(DBConnection& db);
    static bool alterTableWithSurcharge(DBConnection& db);

    VQCustomPayMethodDao() = delete;
};
