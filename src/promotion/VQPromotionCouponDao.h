#pragma once

#include "promotion/VQPromotionCoupon.h"
#include "promotion/PromotionDaoSupport.h"

#include <QList>

#include <memory>

class DBConnection;
class VQPromotionRule;

// Data access of the coupon templates (table `promotion_coupon`): class operations only.
class VQPromotionCouponDao {
public:
    static inline const QString tableName = QStringLiteral("promotion_coupon");
    static inline const QString syncTableName = QStringLiteral("SyncPromotionCoupon");

    // Creates the table when missing, then tries each column step; answers
    // the create statement's result alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithCreatedQuantity(DBConnection& db);
    static bool alterTableWithUsedQuantity(DBConnection& db);
    static bool alterTableWithCanUseJustInTime(DBConnection& db);
    static bool alterTableWithAvaliableDays(DBConnection& db);
    static bool alterTableWithPrintable(DBConnection& db);
    static bool alterTableWithSalable(DBConnection& db);
    static bool alterTableWithSellingPrice(DBConnection& db);
    static bool alterTableWithUsageLimitAmount(DBConnection& db);
    static bool alterTableWithUsageLimitAmountType(DBConnection& db);
    static bool alterTableWithEnableCustomCode(DBConnection& db);
    static bool alterTableWithMakeStartDate(DBConnection& db);
    static bool alterTableWithMakeEndDate(DBConnection& db);
    // The templates of the given rules' coupon uids (enabled or not); nothing
    // when no rule has a template (no statement runs).
    static FoundRows<VQPromotionCoupon> findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The template of that uid, enabled or not; nullptr when there is none.
    static std::shared_ptr<VQPromotionCoupon> findByCouponUid(std::int64_t uid);
    // The enabled templates.
    static DBRead<RowList<VQPromotionCoupon>> findAll();
    // Stores one cloud template: dates and day times without their fraction
    // of seconds, day times "00:00:00" and "23:59:59" when missing, a missing
    // amount as 0 and a missing description as empty. The later columns keep
    // their values.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    static bool deleteAllWithDB(DBConnection& db);
    VQPromotionCouponDao() = delete;
};
