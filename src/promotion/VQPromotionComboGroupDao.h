#pragma once

#include "promotion/VQPromotionComboGroup.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_combo_group`: class operations only.
class VQPromotionComboGroupDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_combo_group");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionComboGroup");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithShowInCategory(DBConnection& db);
    static bool alterTableWithDefaultImagePath(DBConnection& db);
    // The rows of the given rules of type "PromotionCombo"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionComboGroup> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionComboGroup>> findByDate(const QDateTime& date);
    // The groups shown as tiles whose rule is valid at the time.
    static DBRead<RowList<VQPromotionComboGroup>> findShowInCategoryByDate(const QDateTime& date);
    static std::shared_ptr<VQPromotionComboGroup> findByRuleUid(std::int64_t ruleUid);
    static std::shared_ptr<VQPromotionComboGroup> findByUid(std::int64_t uid);
    // Stores one cloud group (price rounded half up to two places); the
    // picture column keeps its value.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionComboGroupDao() = delete;
};
