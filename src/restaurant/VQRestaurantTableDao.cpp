#include "restaurant/VQRestaurantTableDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQRestaurantTableDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `restaurant_table` (    `uid` TEXT PRIMARY KEY,"
        "    `restaurant_area_uid` TEXT,    `number` TEXT,    `name` TEXT,"
        "    `enabled` INTEGER DEFAULT 1    )"));
    (void)alterTableWithTableOrder(db);
    return created;
}

bool VQRestaurantTableDao::alterTableWithTableOrder(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `restaurant_table` add `tableOrder` INTEGER DEFAULT 0"), db);
}

namespace vqrestauranttabledao_registration {
const localschema::CreationRegistration tables("VQRestaurantTableDao", &VQRestaurantTableDao::createTableWithDB);
} // namespace vqrestauranttabledao_registration
