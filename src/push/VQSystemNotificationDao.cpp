#include "push/VQSystemNotificationDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQSystemNotificationDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `systemnotification` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT NOT NULL,    `typeNumber` INTEGER NOT NULL,    `title` TEXT DEFAULT NULL,"
        "    `content` TEXT DEFAULT NULL,    `datetime` TEXT NOT NULL    )"));
    return created;
}

namespace vqsystemnotificationdao_registration {
const localschema::CreationRegistration tables("VQSystemNotificationDao", &VQSystemNotificationDao::createTableWithDB);
} // namespace vqsystemnotificationdao_registration
