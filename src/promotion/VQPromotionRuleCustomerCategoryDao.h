#pragma once

#include "promotion/VQPromotionRuleCustomerCategory.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the member-category links of members-only rules (table
// `promotion_rule_customer_category`): class operations only.
class VQPromotionRuleCustomerCategoryDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_rule_customer_category");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionRuleCustomerCategory");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The links of the members-only rules among the given ones; nothing when
    // none is members-only (no statement runs).
    static FoundRows<VQPromotionRuleCustomerCategory> findByPromotionRules(
        const QList<std::shared_ptr<VQPromotionRule>>& rules);
    static DBRead<RowList<VQPromotionRuleCustomerCategory>> findAll();
    // The rule's links; nothing for the uid 0 (no statement runs).
    static std::optional<DBRead<RowList<VQPromotionRuleCustomerCategory>>> findByRuleUid(std::int64_t ruleUid);
    static std::shared_ptr<VQPromotionRuleCustomerCategory> findByRuleUidCustomerCategoryUid(std::int64_t ruleUid,
                                                                                            std::int64_t customerCategoryUid);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionRuleCustomerCategoryDao() = delete;
};
