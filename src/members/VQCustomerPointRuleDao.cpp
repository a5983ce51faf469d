#include "members/VQCustomerPointRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQCustomerPointRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customer_point_rule` (    `uid` TEXT PRIMARY KEY,"
        "    `enablePointReward` INTEGER DEFAULT 0,    `pointRewardType` INTEGER DEFAULT 0,"
        "    `amountExchangePoint` TEXT DEFAULT 0,    `enablePointExchange` INTEGER DEFAULT 0,"
        "    `pointExchangeType` INTEGER DEFAULT 0,    `pointExchangeAmount` TEXT DEFAULT 0,"
        "    `pointExchangeOneProduct` TEXT,    `amountToExchange` TEXT DEFAULT 0,"
        "    `pointRewardRequiredAmount` TEXT    )"));
    (void)alterTableWithBarcodeProductPoint(db);
    (void)alterTableWithResetPoint(db);
    return created;
}

bool VQCustomerPointRuleDao::alterTableWithBarcodeProductPoint(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customer_point_rule` add `barcodeProductPoint` INTEGER DEFAULT 1"), db);
}

bool VQCustomerPointRuleDao::alterTableWithResetPoint(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customer_point_rule` add `resetPoint` INTEGER DEFAULT 0"), db);
}

namespace vqcustomerpointruledao_registration {
const localschema::CreationRegistration tables("VQCustomerPointRuleDao", &VQCustomerPointRuleDao::createTableWithDB);
} // namespace vqcustomerpointruledao_registration
