#pragma once

#include "promotion/VQPromotionSecondDiscounts.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_half_price`: class operations only.
class VQPromotionSecondDiscountsDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_half_price");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionSecondProductHalfPrice");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The rows of the given rules of type "PromotionSecondProductHalfPrice"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionSecondDiscounts> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static DBRead<RowList<VQPromotionSecondDiscounts>> findByRuleUid(std::int64_t ruleUid);
    // Stores one cloud product row; its percentage comes from the nested group.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionSecondDiscountsDao() = delete;
};
