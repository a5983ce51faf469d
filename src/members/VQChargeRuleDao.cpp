#include "members/VQChargeRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQChargeRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `charge_rule` (    `uid` TEXT PRIMARY KEY,"
        "    `customerCategoryUid` TEXT DEFAULT 0,    `requireAmount` TEXT DEFAULT 0,"
        "    `chargeType` INTEGER DEFAULT 0,    `chargeShoppingCardRuleUid` TEXT DEFAULT 0,"
        "    `giftAmount` TEXT DEFAULT 0,    `giftType` INTEGER DEFAULT 0,"
        "    `giftShoppingCardRuleUid` TEXT DEFAULT 0,    `expiredDate` TEXT DEFAULT 0,"
        "    `enable` INTEGER DEFAULT 0    )"));
    (void)alterTableWithGiftPoint(db);
    (void)alterTableWithGiftCouponUid(db);
    (void)alterTableWithRewardType(db);
    (void)alterTableWithRewardTimes(db);
    (void)alterTableWithRewardCycle(db);
    (void)alterTableWithShowInRShop(db);
    (void)alterTableWithShowInEShop(db);
    return created;
}

bool VQChargeRuleDao::alterTableWithGiftPoint(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `giftPoint` TEXT DEFAULT 0"), db);
}

bool VQChargeRuleDao::alterTableWithGiftCouponUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `giftCouponUid` TEXT DEFAULT 0"), db);
}

bool VQChargeRuleDao::alterTableWithRewardType(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `rewardType` INTEGER DEFAULT 0"), db);
}

bool VQChargeRuleDao::alterTableWithRewardTimes(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `rewardTimes` INTEGER DEFAULT 0"), db);
}

bool VQChargeRuleDao::alterTableWithRewardCycle(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `rewardCycle` INTEGER DEFAULT 0"), db);
}

bool VQChargeRuleDao::alterTableWithShowInRShop(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `showInRShop` TEXT"), db);
}

bool VQChargeRuleDao::alterTableWithShowInEShop(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `charge_rule` add `showInEShop` TEXT"), db);
}

namespace vqchargeruledao_registration {
const localschema::CreationRegistration tables("VQChargeRuleDao", &VQChargeRuleDao::createTableWithDB);
} // namespace vqchargeruledao_registration
