#pragma once

#include "promotion/VQPromotionGift.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_gift`: class operations only.
class VQPromotionGiftDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_gift");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionGift");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithBasketProductOptionQuantity(DBConnection& db);
    static bool alterTableWithGiftProductOptionQuantity(DBConnection& db);
    static bool alterTableWithLimitTimes(DBConnection& db);
    static bool alterTableWithRequirsSelectionSet(DBConnection& db);
    static bool alterTableWithGiftSelectionSet(DBConnection& db);
    // The rows of the given rules of type "PromotionGift"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionGift> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionGift>> findByDate(const QDateTime& date);
    // Stores one cloud gift: the four set texts unchanged; the count columns
    // keep their values.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionGiftDao() = delete;
};
