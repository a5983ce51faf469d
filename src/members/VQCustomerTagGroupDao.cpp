#include "members/VQCustomerTagGroupDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQCustomerTagGroupDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customer_tag_group` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT NOT NULL,    `name` TEXT NOT NULL,    `orderIndex` INTEGER DEFAULT 0    )"));
    return created;
}

namespace vqcustomertaggroupdao_registration {
const localschema::CreationRegistration tables("VQCustomerTagGroupDao", &VQCustomerTagGroupDao::createTableWithDB);
} // namespace vqcustomertaggroupdao_registration
