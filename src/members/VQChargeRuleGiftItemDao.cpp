#include "members/VQChargeRuleGiftItemDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQChargeRuleGiftItemDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `charge_rule_gift_item` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `userId` TEXT DEFAULT 0,    `chargeRuleUid` TEXT DEFAULT 0,    `giftAmount` TEXT DEFAULT 0,"
        "    `giftPoint` INTEGER DEFAULT 0,    `giftCouponUid` TEXT DEFAULT 0,"
        "    `giftType` INTEGER DEFAULT 0,    `giftShoppingCardRuleUid` TEXT DEFAULT 0,"
        "    `rewardType` INTEGER DEFAULT 0,    `rewardCycle` INTEGER DEFAULT 0,"
        "    `rewardTimes` INTEGER DEFAULT 0    )"));
    return created;
}

namespace vqchargerulegiftitemdao_registration {
const localschema::CreationRegistration tables("VQChargeRuleGiftItemDao", &VQChargeRuleGiftItemDao::createTableWithDB);
} // namespace vqchargerulegiftitemdao_registration
