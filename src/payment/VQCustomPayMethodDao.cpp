#include "payment/VQCustomPayMethodDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQCustomPayMethodDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `custom_pay_method` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT DEFAULT 0,    `code` INTEGER DEFAULT 0,    `name` TEXT DEFAULT 0,"
        "    `enable` INTEGER DEFAULT 1,    `datetime` TEXT UNIQUE DEFAULT 0    )"));
    (void)alterTableWithUseForRecharge(db);
    (void)alterTableWithOrderNum(db);
    (void)alterTableWithSurcharge(db);
    return created;
}

bool VQCustomPayMethodDao::alterTableWithUseForRecharge(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `useForRecharge` INTEGER DEFAULT 0"), db);
}

bool VQCustomPayMethodDao::alterTableWithOrderNum(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `orderNum` INTEGER DEFAULT NULL"), db);
}

bool VQCustomPayMethodDao::alterTableWithSurcharge(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `custom_pay_method` add `surcharge` TEXT DEFAULT 0"), db);
}

namespace vqcustompaymethoddao_registration {
const localschema::CreationRegistration tables("VQCustomPayMethodDao", &VQCustomPayMethodDao::createTableWithDB);
} // namespace vqcustompaymethoddao_registration
