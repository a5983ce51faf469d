#pragma once

#include "sync/VQSync.h"

#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `sync`, the sync messages kept on the device. Operations with
// a connection run on the caller's database block; the others open their own
// (call them outside one). A uid is matched as its decimal text.
class VQSyncDao {
public:
    using Record = std::shared_ptr<VQSync>;

    // The table, then its four later columns (which fail quietly once there).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool alterTableWithDatetime(DBConnection& db);
    [[nodiscard]] static bool alterTableWithAllocationProcessType(DBConnection& db);
    [[nodiscard]] static bool alterTableWithSyncEntityKey(DBConnection& db);
    [[nodiscard]] static bool alterTableWithPrintFlag(DBConnection& db);

    // Newest first, unless said otherwise.
    static QList<Record> findAll();
    // Every record that is not a stock flow.
    static QList<Record> findSyncData();
    static QList<Record> findAllocation();
    // Stock flows dated between now minus that many days and now, both included.
    static QList<Record> findAllocationByLastDays(std::uint64_t days);
    // Stock flows still new, in the table's order.
    static QList<Record> findAllocationWithNoProcess();
    static int getAllocationCountWithNoProcess();
    static int getAllocationCount();
    // Stock flows from 30 days ago up to (not including) 7 days ago.
    static std::uint64_t findAllocationByLastDaysToLastMonth();
    static Record findByUid(std::int64_t uid);
    static Record findByUid(std::int64_t uid, DBConnection& db);

    // Stores a sync message: a new row, or every column of the row with its
    // "uid" replaced. Either way the notice is new again (processing state 0).
    [[nodiscard]] static bool saveJsonData(const QJsonObject& message, DBConnection& db);
    [[nodiscard]] static bool updateAllocationProcessRes(const VQSync& record, DBConnection& db);
    [[nodiscard]] static bool updateAllocationProcessWithSyncUid(std::int64_t uid, std::uint64_t state,
                                                                 DBConnection& db);
    [[nodiscard]] static bool updateStockFlowSyncWithSyncUid(std::int64_t uid, const QString& printFlag,
                                                             DBConnection& db);
    [[nodiscard]] static bool deleteSync(std::int64_t uid, DBConnection& db);
    // The launch purge: stock flows older than 30 days; other records stay.
    [[nodiscard]] static bool deleteAllocationByBeforeOneMonth(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
