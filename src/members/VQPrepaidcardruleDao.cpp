#include "members/VQPrepaidcardruleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQPrepaidcardruleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `prepaidcardrule` (    `rid` TEXT PRIMARY KEY,"
        "    `userId` TEXT DEFAULT 0,    `uid` TEXT DEFAULT 0,    `cardAmount` TEXT DEFAULT 0,"
        "    `depositAmount` TEXT DEFAULT 0,    `sellPrice` TEXT DEFAULT 0,    `name` TEXT DEFAULT NULL,"
        "    `beginDateTime` TEXT DEFAULT NULL,    `endDateTime` TEXT DEFAULT NULL,"
        "    `dateTime` TEXT DEFAULT NULL,    `enable` INTEGER DEFAULT 0    )"));
    return created;
}

namespace vqprepaidcardruledao_registration {
const localschema::CreationRegistration tables("VQPrepaidcardruleDao", &VQPrepaidcardruleDao::createTableWithDB);
} // namespace vqprepaidcardruledao_registration
