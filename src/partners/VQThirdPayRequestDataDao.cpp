#include "partners/VQThirdPayRequestDataDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdPayRequestDataDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdPayRequestData` (    `_ID` TEXT PRIMARY KEY,"
        "    `_rsOrderNo` TEXT,    `_requestData` TEXT    )"));
    return created;
}

namespace vqthirdpayrequestdatadao_registration {
const localschema::CreationRegistration tables("VQThirdPayRequestDataDao", &VQThirdPayRequestDataDao::createTableWithDB);
} // namespace vqthirdpayrequestdatadao_registration
