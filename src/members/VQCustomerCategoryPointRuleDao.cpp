#include "members/VQCustomerCategoryPointRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCustomerCategoryPointRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customercategorypointrule` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `userId` INTEGER NOT NULL,    `uid` TEXT NOT NULL,    `categoryUid` TEXT NOT NULL,"
        "    `nomalMultiple` TEXT DEFAULT NULL,    `birthdayMultiple` TEXT DEFAULT NULL    )"));
    return created;
}

namespace vqcustomercategorypointruledao_registration {
const localschema::CreationRegistration tables("VQCustomerCategoryPointRuleDao", &VQCustomerCategoryPointRuleDao::createTableWithDB);
} // namespace vqcustomercategorypointruledao_registration
