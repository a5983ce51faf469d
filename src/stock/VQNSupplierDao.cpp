#include "stock/VQNSupplierDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

bool VQNSupplierDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `supplier` ("
        "    `uid` TEXT PRIMARY KEY,"
        "    `number` TEXT,"
        "    `name` TEXT,"
        "    `linkman` TEXT,"
        "    `gender` TEXT,"
        "    `tel` TEXT,"
        "    `email` TEXT,"
        "    `address` TEXT,"
        "    `remarks` TEXT,"
        "    `enable` INTEGER DEFAULT 0,"
        "    `createdDatetime` TEXT,"
        "    `updatedDatetime` TEXT"
        "    )"));
    return created;
}

namespace vqnsupplierdao_registration {
const localschema::CreationRegistration tables("VQNSupplierDao", &VQNSupplierDao::createTableWithDB);
} // namespace vqnsupplierdao_registration
