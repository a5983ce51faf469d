#pragma once

#include "promotion/VQPromotionRule.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the promotion rules (table `promotion_rule`): class operations only. Every finder
// returns enabled rules only.
class VQPromotionRuleDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_rule");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionRule");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithDiscountHighPriceProductFirst(DBConnection& db);
    static bool alterTableWithMaxDiscountableQuantity(DBConnection& db);
    static bool alterTableWithPromotionCouponUid(DBConnection& db);
    static bool alterTableWithForCustomer(DBConnection& db);
    static bool alterTableWithEnjoyCustomerDiscount(DBConnection& db);
    static bool alterTableWithCronExpression(DBConnection& db);
    static bool alterTableWithExcludeDateTime(DBConnection& db);
    static bool alterTableWithForEShop(DBConnection& db);
    static bool alterTableWithForRShop(DBConnection& db);
    static bool alterTableWithForUseType(DBConnection& db);
    static bool alterTableWithForShoppingCardRuleUserId(DBConnection& db);
    static bool alterTableWithForShoppingCardRuleUid(DBConnection& db);
    static bool alterTableWithSortValue(DBConnection& db);
    static bool alterTableWithPaymethods(DBConnection& db);
    // The enabled rules whose period encloses the time, compared at whole
    // seconds (start and end included); empty when none. An absent time is now.
    static DBRead<RowList<VQPromotionRule>> findByDate(const QDateTime& date);
    static DBRead<RowList<VQPromotionRule>> findAll();
    // The earliest start, after the time (whole seconds), of an enabled rule;
    // nothing when none starts later or the read failed (`failed` tells).
    static QDateTime nextStartDateAfter(const QDateTime& date, bool* failed = nullptr);
    static std::shared_ptr<VQPromotionRule> findByRuleUid(std::int64_t ruleUid);
    // The first enabled rule bound to that coupon template, or nullptr.
    static std::shared_ptr<VQPromotionRule> findByPromotionCouponUid(std::int64_t couponUid);
    // Stores one cloud rule: the eight columns the dictionary carries; the
    // later columns keep their values (or defaults). A missing, null or "null"
    // coupon uid is stored as 0.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionRuleDao() = delete;
};
