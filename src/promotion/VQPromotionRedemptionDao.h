#pragma once

#include "promotion/VQPromotionRedemption.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_redemption`: class operations only.
class VQPromotionRedemptionDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_redemption");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductRedemption");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The rows of the given rules of type "PromotionProductRedemption"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionRedemption> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionRedemption>> findByDate(const QDateTime& date);
    // Stores one old-form redemption, amounts rounded half up to two places.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionRedemptionDao() = delete;
};
