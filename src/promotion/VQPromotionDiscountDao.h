#pragma once

#include "promotion/VQPromotionDiscount.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_discount`: class operations only.
class VQPromotionDiscountDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_discount");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductDiscount");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPromotionProductSelectionRuleUid(DBConnection& db);
    // The rows of the given rules of type "PromotionProductDiscount"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionDiscount> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static DBRead<RowList<VQPromotionDiscount>> findByRuleUid(std::int64_t ruleUid);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionDiscount>> findByDate(const QDateTime& date);
    // Stores one cloud discount (the percentage rounded half up to two places);
    // the selection rule column keeps its value.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionDiscountDao() = delete;
};
