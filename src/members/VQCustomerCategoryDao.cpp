#include "members/VQCustomerCategoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCustomerCategoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customercategory` (    `id` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `userId` TEXT,    `uid` TEXT,    `name` TEXT,    `discount` TEXT,    `enable` INTEGER,"
        "    `isPoint` INTEGER,    `defaultImagePath` TEXT,    `payUpgrade` INTEGER,"
        "    `purchaseAmount` TEXT    )"));
    return created;
}

namespace vqcustomercategorydao_registration {
const localschema::CreationRegistration tables("VQCustomerCategoryDao", &VQCustomerCategoryDao::createTableWithDB);
} // namespace vqcustomercategorydao_registration
