#include "members/VQMemberRechargeStatisticsDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQMemberRechargeStatisticsDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `member_recharge_statistics` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `cashierUid` TEXT,    `rechargePayment` TEXT,    `rechargeAmount` TEXT    )"));
    return created;
}

namespace vqmemberrechargestatisticsdao_registration {
const localschema::CreationRegistration tables("VQMemberRechargeStatisticsDao", &VQMemberRechargeStatisticsDao::createTableWithDB);
} // namespace vqmemberrechargestatisticsdao_registration
