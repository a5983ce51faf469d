#pragma once

#include <QString>

class DBConnection;

// The store's member management settings, `customermanagement` (one row per store).
class VQCustomerManagementDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncCustomerManagement");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithMembershipCardImagePath(DBConnection& db);
    static bool alterTableWithPromotionCouponUidForFresher(DBConnection& db);
    static bool alterTableWithPromotionCouponUidForTicketComment(DBConnection& db);
    static bool alterTableWithRewardPointForFresher(DBConnection& db);
    static bool alterTableWithDefaultCategoryUidForFresher(DBConnection& db);
    static bool alterTableWithRewardPointForReferrer(DBConnection& db);
    static bool alterTableWithRewardCouponUidForReferrer(DBConnection& db);
    static bool alterTableWithCustomerDayType(DBConnection& db);

    VQCustomerManagementDao() = delete;
};
