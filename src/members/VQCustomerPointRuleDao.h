#pragma once

#include <QString>

class DBConnection;

// The store's member point rule, `customer_point_rule` (one row), filled by the data download.
class VQCustomerPointRuleDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomerPointRule");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithBarcodeProductPoint(DBConnection& db);
    static bool alterTableWithResetPoint(DBConnection& db);

    VQCustomerPointRuleDao() = delete;
};
