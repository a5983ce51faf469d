#pragma once

#include <QString>

class DBConnection;

// The products that points can buy, `customer_point_exchange_product`, filled by the data download.
class VQCustomerPointExchangeProductDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomerPointExchangeProduct");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPointExchangeOneProduct(DBConnection& db);

    VQCustomerPointExchangeProductDao() = delete;
};
