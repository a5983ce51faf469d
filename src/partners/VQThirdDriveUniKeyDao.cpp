#include "partners/VQThirdDriveUniKeyDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdDriveUniKeyDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `driveUniKey` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uniKey` TEXT    )"));
    return created;
}

namespace vqthirddriveunikeydao_registration {
const localschema::CreationRegistration tables("VQThirdDriveUniKeyDao", &VQThirdDriveUniKeyDao::createTableWithDB);
} // namespace vqthirddriveunikeydao_registration
