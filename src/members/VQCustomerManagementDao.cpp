#include "members/VQCustomerManagementDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQCustomerManagementDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customermanagement`(    `id` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `userId` INTEGER,    `customerDay` INTEGER,    `customerDayPointMultiple` TEXT,"
        "    `defaultCategoryUidForClient` TEXT,    UNIQUE(`userId`)    )"));
    (void)alterTableWithMembershipCardImagePath(db);
    (void)alterTableWithPromotionCouponUidForFresher(db);
    (void)alterTableWithPromotionCouponUidForTicketComment(db);
    (void)alterTableWithRewardPointForFresher(db);
    (void)alterTableWithDefaultCategoryUidForFresher(db);
    (void)alterTableWithRewardPointForReferrer(db);
    (void)alterTableWithRewardCouponUidForReferrer(db);
    (void)alterTableWithCustomerDayType(db);
    return created;
}

bool VQCustomerManagementDao::alterTableWithMembershipCardImagePath(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `membershipCardImagePath` TEXT DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithPromotionCouponUidForFresher(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `promotionCouponUidForFresher` TEXT DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithPromotionCouponUidForTicketComment(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `promotionCouponUidForTicketComment` TEXT DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithRewardPointForFresher(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `rewardPointForFresher` INTEGER DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithDefaultCategoryUidForFresher(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `defaultCategoryUidForFresher` TEXT DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithRewardPointForReferrer(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `rewardPointForReferrer` INTEGER DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithRewardCouponUidForReferrer(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `rewardCouponUidForReferrer` TEXT DEFAULT NULL"), db);
}

bool VQCustomerManagementDao::alterTableWithCustomerDayType(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customermanagement` add `customerDayType` INTEGER DEFAULT NULL"), db);
}

namespace vqcustomermanagementdao_registration {
const localschema::CreationRegistration tables("VQCustomerManagementDao", &VQCustomerManagementDao::createTableWithDB);
} // namespace vqcustomermanagementdao_registration
