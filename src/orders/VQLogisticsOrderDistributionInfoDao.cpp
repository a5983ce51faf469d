#include "orders/VQLogisticsOrderDistributionInfoDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQLogisticsOrderDistributionInfoDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("logistics_order_distribution_info"), db))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `logistics_order_distribution_info` (    `tid` TEXT DEFAULT 0,"
        "    `userId` TEXT DEFAULT 0,    `content` INTEGER DEFAULT 0,    `updateTime` TEXT DEFAULT 0,"
        "    `deliverName` TEXT DEFAULT 0,    `logisticsOrderUid` TEXT DEFAULT 0,"
        "    `currentStatus` TEXT DEFAULT 0,    `deliverTel` TEXT DEFAULT 0    )"));
    return created;
}

namespace vqlogisticsorderdistributioninfodao_registration {
const localschema::CreationRegistration tables("VQLogisticsOrderDistributionInfoDao", &VQLogisticsOrderDistributionInfoDao::createTableWithDB);
} // namespace vqlogisticsorderdistributioninfodao_registration
