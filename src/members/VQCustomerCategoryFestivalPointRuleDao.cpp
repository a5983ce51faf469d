#include "members/VQCustomerCategoryFestivalPointRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCustomerCategoryFestivalPointRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customercategoryfestivalpointrule` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `userId` INTEGER NOT NULL,    `uid` TEXT NOT NULL,    `categoryUid` TEXT NOT NULL,"
        "    `multiple` TEXT NOT NULL,    `beginDate` TEXT NOT NULL,    `endDate` TEXT NOT NULL    )"));
    return created;
}

namespace vqcustomercategoryfestivalpointruledao_registration {
const localschema::CreationRegistration tables("VQCustomerCategoryFestivalPointRuleDao", &VQCustomerCategoryFestivalPointRuleDao::createTableWithDB);
} // namespace vqcustomercategoryfestivalpointruledao_registration
