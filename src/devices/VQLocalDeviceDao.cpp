#include "devices/VQLocalDeviceDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQLocalDeviceDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `local_device` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `deviceId` TEXT,    `safeKey` TEXT,    `ip` TEXT,    `port` INTEGER,"
        "    `deviceType` INTEGER    )"));
    return created;
}

namespace vqlocaldevicedao_registration {
const localschema::CreationRegistration tables("VQLocalDeviceDao", &VQLocalDeviceDao::createTableWithDB);
} // namespace vqlocaldevicedao_registration
