#include "closing/VQInComeExpensesTypeDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQInComeExpensesTypeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `in_come_expenses_type` (    `userid` TEXT PRIMARY KEY,"
        "    `uid` INTEGER DEFAULT 0,    `content` TEXT,    `enable` INTEGER DEFAULT 0,"
        "    `datetime` TEXT    )"));
    return created;
}

namespace vqincomeexpensestypedao_registration {
const localschema::CreationRegistration tables("VQInComeExpensesTypeDao", &VQInComeExpensesTypeDao::createTableWithDB);
} // namespace vqincomeexpensestypedao_registration
