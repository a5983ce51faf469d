#pragma once

#include "catalog/VQProductCommomAttribute.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_common_attribute` (Commom = Common), filled by the
// data synchronisation. The finders open their own database block.
class VQProductCommomAttributeDao {
public:
    using Record = std::shared_ptr<VQProductCommomAttribute>;
    static inline const QString kSyncTableName = QStringLiteral("SyncProductCommonAttribute");

    // The table, then its fifteen later columns; answers whether the creation
    // itself succeeded. Each column added marks the entity for a full download.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool alterTableWithCanAppointed(DBConnection& db);
    [[nodiscard]] static bool alterTableWithCommissionType(DBConnection& db);
    [[nodiscard]] static bool alterTableWithCommissionValue(DBConnection& db);
    [[nodiscard]] static bool alterTableWithRewardPointType(DBConnection& db);
    [[nodiscard]] static bool alterTableWithIsTiming(DBConnection& db);
    [[nodiscard]] static bool alterTableWithMinutesForSalePrice(DBConnection& db);
    [[nodiscard]] static bool alterTableWithAtLeastMinutes(DBConnection& db);
    [[nodiscard]] static bool alterTableWithEnableBatch(DBConnection& db);
    [[nodiscard]] static bool alterTableWithStockDeductionType(DBConnection& db);
    [[nodiscard]] static bool alterTableWithPluCode(DBConnection& db);
    [[nodiscard]] static bool alterTableWithBrandUid(DBConnection& db);
    [[nodiscard]] static bool alterTableWithStockPosition(DBConnection& db);
    [[nodiscard]] static bool alterTableWithDiscardPriceType(DBConnection& db);
    [[nodiscard]] static bool alterTableWithPreparationTime(DBConnection& db);
    [[nodiscard]] static bool alterTableWithIsPacking(DBConnection& db);

    static QList<Record> findAll();
    // The first row of that product, or nullptr (untimed, no special points,
    // not bookable).
    static Record findByProductUid(std::int64_t productUid);
    static QList<Record> findByBrandUid(std::int64_t brandUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
