#include "members/VQCategoryPointRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCategoryPointRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `categorypointrule` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `userId` INTEGER NOT NULL,    `categoryUid` TEXT NOT NULL,    `ruleType` INTEGER NOT NULL,"
        "    `fixedPoint` TEXT DEFAULT NULL,    `sellPricePercent` TEXT DEFAULT NULL    )"));
    return created;
}

namespace vqcategorypointruledao_registration {
const localschema::CreationRegistration tables("VQCategoryPointRuleDao", &VQCategoryPointRuleDao::createTableWithDB);
} // namespace vqcategorypointruledao_registration
