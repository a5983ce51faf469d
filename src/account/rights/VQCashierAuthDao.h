#pragma once

#include "account/rights/VQCashierAuth.h"

#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// The rights table `cashier_auth`, one row per cashier and right, filled only
// from cloud data. The finders run on the database queue (never call them
// inside a database block); the operations taking a connection run inside the
// caller's database block and transaction.
class VQCashierAuthDao {
public:
    // Creates the table and its index on the cashier; whether the create ran.
    static bool createTableWithDB(DBConnection& db);

    // Every row, in storage order; empty when the read failed.
    static QList<std::shared_ptr<VQCashierAuth>> findAll();
    // The cashier's rows in storage order (the first row of a right decides);
    // empty when there are none or the read failed.
    static QList<std::shared_ptr<VQCashierAuth>> findByCashierUid(std::int64_t cashierUid);
    // The same on the caller's connection (a screenful of checks in one block).
    static QList<std::shared_ptr<VQCashierAuth>> findByCashierUid(std::int64_t cashierUid, DBConnection& db);

    // One rights record of the cloud ("sdkCashier" {"uid"}, "sdkAuth" {"uid",
    // "name"}, "enable"): updates the rows of that cashier and right, or adds
    // one when there is none, so that a change in the back office takes
    // effect. False when a uid is missing or a statement failed.
    static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    // A cashier record with its rights ("uid", "sdkCashierAuths": [{"sdkAuth"
    // {"uid", "name"}, "enable"}]): updates the flag of each listed right the
    // cashier has a row for and adds the others; rows of rights the list no
    // longer names stay as they were. False when the list is missing or empty
    // or any statement failed (the caller's transaction decides what stays).
    static bool saveJsonDataFromSocket(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
};
