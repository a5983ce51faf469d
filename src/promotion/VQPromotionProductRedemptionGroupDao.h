#pragma once

#include "promotion/VQPromotionProductRedemptionGroup.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the local table `promotion_product_redemption_group`: class operations only.
class VQPromotionProductRedemptionGroupDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_product_redemption_group");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionProductRedemptionGroup");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPromotionProductSelectionRuleUid(DBConnection& db);
    // The rows of the given rules of type "PromotionProductRedemption"; nothing when none
    // of the rules has that type (no statement runs).
    static FoundRows<VQPromotionProductRedemptionGroup> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The rows of the enabled rules whose period encloses the time (whole seconds).
    static DBRead<RowList<VQPromotionProductRedemptionGroup>> findByDate(const QDateTime& date);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionProductRedemptionGroupDao() = delete;
};
