#include "stock/VQCountDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQCountDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `count_stock` ("
        "    `uid` TEXT PRIMARY KEY,"
        "    `type_uid` TEXT,"
        "    `name` TEXT,"
        "    `code` TEXT,"
        "    `cloud_stock` TEXT,"
        "    `actual_stock` TEXT"
        "    )"));
    alterTableWithProductUnitUid(db);
    return created;
}

bool VQCountDao::alterTableWithProductUnitUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `count_stock` add `productUnitUid` text DEFAULT 0"), db);
}

namespace vqcountdao_registration {
const localschema::CreationRegistration tables("VQCountDao", &VQCountDao::createTableWithDB);
} // namespace vqcountdao_registration
