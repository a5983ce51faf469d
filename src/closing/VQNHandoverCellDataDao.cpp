#include "closing/VQNHandoverCellDataDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNHandoverCellDataDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNHandoverCellData` (    `_ID` TEXT PRIMARY KEY,"
        "    `_typeUid` TEXT,    `_code` INTEGER,    `_name` TEXT,    `_value` TEXT,"
        "    `_percent` REAL    )"));
    return created;
}

namespace vqnhandovercelldatadao_registration {
const localschema::CreationRegistration tables("VQNHandoverCellDataDao", &VQNHandoverCellDataDao::createTableWithDB);
} // namespace vqnhandovercelldatadao_registration
