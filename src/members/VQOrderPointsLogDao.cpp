#include "members/VQOrderPointsLogDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQOrderPointsLogDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQOrderPointsLog` (    `_ID` TEXT PRIMARY KEY,    `_orderUid` TEXT,"
        "    `_points` TEXT    )"));
    return created;
}

namespace vqorderpointslogdao_registration {
const localschema::CreationRegistration tables("VQOrderPointsLogDao", &VQOrderPointsLogDao::createTableWithDB);
} // namespace vqorderpointslogdao_registration
