#include "payment/VQPayMethodSwitchDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQPayMethodSwitchDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `pay_method_switch` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `payMethod` TEXT DEFAULT 0,    `payMethodCode` INTEGER DEFAULT 0,"
        "    `enable` INTEGER DEFAULT 1    )"));
    (void)alterTableWithShowName(db);
    return created;
}

bool VQPayMethodSwitchDao::alterTableWithShowName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `pay_method_switch` add `showName` TEXT DEFAULT 0"), db);
}

namespace vqpaymethodswitchdao_registration {
const localschema::CreationRegistration tables("VQPayMethodSwitchDao", &VQPayMethodSwitchDao::createTableWithDB);
} // namespace vqpaymethodswitchdao_registration
