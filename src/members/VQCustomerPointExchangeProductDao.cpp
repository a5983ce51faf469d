#include "members/VQCustomerPointExchangeProductDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQCustomerPointExchangeProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `customer_point_exchange_product` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `productUid` TEXT    )"));
    (void)alterTableWithPointExchangeOneProduct(db);
    return created;
}

bool VQCustomerPointExchangeProductDao::alterTableWithPointExchangeOneProduct(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `customer_point_exchange_product` add `pointExchangeOneProduct` text"), db);
}

namespace vqcustomerpointexchangeproductdao_registration {
const localschema::CreationRegistration tables("VQCustomerPointExchangeProductDao", &VQCustomerPointExchangeProductDao::createTableWithDB);
} // namespace vqcustomerpointexchangeproductdao_registration
