#pragma once

#include "promotion/VQPromotionGroup.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_group`: class operations only.
class VQPromotionGroupDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_group");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionSecondProductHalfPriceGroup");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithSecondProductDiscount(DBConnection& db);
    // The rows of the given rules of type "PromotionSecondProductHalfPrice"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionGroup> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionGroup>> findByDate(const QDateTime& date);
    static std::shared_ptr<VQPromotionGroup> findByGroupUid(std::int64_t groupUid);
    // The same on a connection already in hand (inside a database block).
    static std::shared_ptr<VQPromotionGroup> findByGroupUidDb(std::int64_t groupUid, DBConnection& db);
    // Stores one cloud group, the percentage rounded half up to two places.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionGroupDao() = delete;
};
