#include "restaurant/VQRestaurantAreaDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQRestaurantAreaDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `restaurant_area` (    `uid` TEXT PRIMARY KEY,    `user_id` TEXT,"
        "    `name` TEXT    )"));
    return created;
}

namespace vqrestaurantareadao_registration {
const localschema::CreationRegistration tables("VQRestaurantAreaDao", &VQRestaurantAreaDao::createTableWithDB);
} // namespace vqrestaurantareadao_registration
