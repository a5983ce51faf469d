#pragma once

#include "promotion/VQPromotionProductSelectionRule.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;

// Data access of the product selection rules (table `promotionproductselectionrule`): class operations
// only.
class VQPromotionProductSelectionRuleDao {
public:
    static inline const QString tableName = QStringLiteral("promotionproductselectionrule");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductSelectionRule");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithIsIncludeAll(DBConnection& db);
    static bool alterTableWithShowBySPU(DBConnection& db);
    // The rule of that uid text, bound unchanged; nullptr when none.
    static std::shared_ptr<VQPromotionProductSelectionRule> findByUidStr(const QString& uid);
    static std::shared_ptr<VQPromotionProductSelectionRule> findByUid(std::int64_t uid);
    // Nothing for an empty list (no statement runs).
    static FoundRows<VQPromotionProductSelectionRule> findByUids(const QStringList& uids);
    static DBRead<RowList<VQPromotionProductSelectionRule>> findAll();
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionProductSelectionRuleDao() = delete;
};
