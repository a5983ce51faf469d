#include "printing/VQUserPrinterDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQUserPrinterDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_printer` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT,    `name` TEXT,    `printType` INTEGER DEFAULT 0,    `ipString` TEXT    )"));
    return created;
}

namespace vquserprinterdao_registration {
const localschema::CreationRegistration tables("VQUserPrinterDao", &VQUserPrinterDao::createTableWithDB);
} // namespace vquserprinterdao_registration
