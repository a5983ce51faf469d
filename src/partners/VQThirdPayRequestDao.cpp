#include "partners/VQThirdPayRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdPayRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdPayRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_rsOrderNo` TEXT    )"));
    return created;
}

namespace vqthirdpayrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdPayRequestDao", &VQThirdPayRequestDao::createTableWithDB);
} // namespace vqthirdpayrequestdao_registration
