#include "stock/VQPlaceOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQPlaceOrderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `place_order` ("
        "    `uid` TEXT PRIMARY KEY,"
        "    `sn` TEXT,"
        "    `cashier_uid` TEXT,"
        "    `cashier_name` TEXT,"
        "    `datetime` TEXT,"
        "    `remarks` TEXT,"
        "    `items` TEXT"
        "    )"));
    alterTableWithIsSent(db);
    return created;
}

bool VQPlaceOrderDao::alterTableWithIsSent(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `place_order` add `sent` INTEGER DEFAULT 1"), db);
}

namespace vqplaceorderdao_registration {
const localschema::CreationRegistration tables("VQPlaceOrderDao", &VQPlaceOrderDao::createTableWithDB);
} // namespace vqplaceorderdao_registration
