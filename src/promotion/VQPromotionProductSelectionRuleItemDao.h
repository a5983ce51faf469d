#pragma once

#include "promotion/VQPromotionProductSelectionRuleItem.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;

// Data access of the entries of product selection rules (table `promotionproductselectionruleitem`):
// class operations only.
class VQPromotionProductSelectionRuleItemDao {
public:
    static inline const QString tableName = QStringLiteral("promotionproductselectionruleitem");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductSelectionRuleItem");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The entries of the rule whose uid text is given (bound unchanged).
    static DBRead<RowList<VQPromotionProductSelectionRuleItem>> findByProductSelectionRuleUid(const QString& ruleUid);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionProductSelectionRuleItemDao() = delete;
};
