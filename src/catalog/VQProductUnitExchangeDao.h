#pragma once

#include "catalog/VQProductUnitExchange.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_unit_exchange`, filled by the data synchronisation.
// The forms without a connection open their own database block.
class VQProductUnitExchangeDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncProductUnitExchange");

    // The table, then its later column; answers whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static void alterTableWithIsStockTaking(DBConnection& db);
    // Every exchange, enabled or not.
    static QList<std::shared_ptr<VQProductUnitExchange>> findAll();
    // The product's enabled exchanges in table order.
    static QList<std::shared_ptr<VQProductUnitExchange>> findByProductUid(std::int64_t productUid);
    static QList<std::shared_ptr<VQProductUnitExchange>> findByProductUid(std::int64_t productUid, DBConnection& db);
    // The product's enabled exchange for that unit (unit first), or nullptr.
    static std::shared_ptr<VQProductUnitExchange> findByProductUnitUid(std::int64_t productUnitUid,
                                                                       std::int64_t productUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
