#pragma once

#include "account/VQNCashierExt.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// The table `cashier_ext`, written only by the data download. The finders run
// on the database queue; the operations taking a connection run inside the
// caller's database block.
class VQNCashierExtDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncCashierExt");

    static bool createTableWithDB(DBConnection& db);
    // Adds `lowestDiscountPrice`.
    static bool alterTableWithLowestDiscountPrice(DBConnection& db);

    static QList<std::shared_ptr<VQNCashierExt>> findAll();
    // The first row of that cashier in storage order, or none (no limits).
    static std::shared_ptr<VQNCashierExt> findByCashierUid(std::int64_t cashierUid);
    static bool deleteAllWithDB(DBConnection& db);
};
