#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class VQPayMethodSwitch;

// The outside payment services switched on for the store, `pay_method_switch`.
// Reads run on the shared database queue; writes on the caller's connection.
class VQPayMethodSwitchDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncPayMethodSwitch");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithShowName(DBConnection& db);

    // The enabled switches, in table order.
    static QList<std::shared_ptr<VQPayMethodSwitch>> findAll();
    // The first enabled switch of that code; nullptr when none.
    static std::shared_ptr<VQPayMethodSwitch> findByPayMethodCode(std::int32_t code);
    static bool deleteAllWithDB(DBConnection& db);

    VQPayMethodSwitchDao() = delete;
};
