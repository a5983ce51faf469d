#pragma once

#include <QString>

class DBConnection;

// The restaurant tables of the areas, `restaurant_table`, filled by the data download.
class VQRestaurantTableDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncRestaurantTable");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithTableOrder(DBConnection& db);

    VQRestaurantTableDao() = delete;
};
