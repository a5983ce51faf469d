#pragma once

#include "account/VQCashier.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// The local cashier table `cashier`, filled by the data download. The finders
// run on the database queue (never call them inside a database block) and
// answer only cashiers in use (`enabled` = 1), except findByUidWithoutEnable.
// The operations taking a connection run inside the caller's database block.
class VQCashierDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCashier");

    // Creates the table, then adds the later columns; whether the create ran.
    static bool createTableWithDB(DBConnection& db);
    // Adds `user_id` (the store user's id, written by the download).
    static bool alterTableWithOrderIdForUserID(DBConnection& db);

    // Every cashier in use, in table order; empty when the read failed.
    static QList<std::shared_ptr<VQCashier>> findAll();
    // The cashier in use with exactly that job number (case-sensitive); none
    // for a null or empty text, without a query.
    static std::shared_ptr<VQCashier> findByCode(const QString& code);
    static std::shared_ptr<VQCashier> findByUid(std::int64_t uid);
    // The cashier of that uid whatever its state (a deleted one reads enabled).
    static std::shared_ptr<VQCashier> findByUidWithoutEnable(std::int64_t uid);

    // Inserts or updates one cashier from its cloud JSON ("uid", "jobNumber",
    // "name", "password", "authFrontend", "authBackend", "enable"; a missing
    // key stores NULL, `user_id` is left as it is). False when the statement
    // failed or the record has no uid.
    static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    // Marks the cashier deleted on this device (`enabled` -1).
    static bool virtualDeleteByUid(std::int64_t uid, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
};
