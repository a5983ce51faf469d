#pragma once

#include "promotion/VQPromotionCashBack.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_cash_back`: class operations only.
class VQPromotionCashBackDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_cash_back");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionCashBack");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPromotionProductSelectionRuleUid(DBConnection& db);
    static bool alterTableWithStackableQuantity(DBConnection& db);
    // The rows of the given rules of type "PromotionCashBack"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionCashBack> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static std::shared_ptr<VQPromotionCashBack> findByRuleUid(std::int64_t ruleUid);
    // The rule's rows; empty when the rule is missing or disabled.
    static DBRead<RowList<VQPromotionCashBack>> findListByRuleUid(std::int64_t ruleUid);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionCashBack>> findByDate(const QDateTime& date);
    // Stores one cloud row, amounts rounded half up to two places (0 when
    // missing); the selection rule and stacking limit keep their values.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionCashBackDao() = delete;
};
