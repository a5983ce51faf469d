#include "payment/VQUserFixedPaymethodDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQUserFixedPaymethodDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `userfixedpaymethod` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT NOT NULL UNIQUE DEFAULT '0',    `code` INTEGER NOT NULL UNIQUE,"
        "    `name` TEXT NOT NULL,    `showInClient` INTEGER NOT NULL DEFAULT 1,"
        "    `useForRecharge` INTEGER NOT NULL DEFAULT 1,    `surcharge` TEXT DEFAULT NULL,"
        "    `orderNum` INTEGER DEFAULT NULL,    `enable` INTEGER NOT NULL,"
        "    `datetime` TEXT DEFAULT NULL    )"));
    return created;
}

namespace vquserfixedpaymethoddao_registration {
const localschema::CreationRegistration tables("VQUserFixedPaymethodDao", &VQUserFixedPaymethodDao::createTableWithDB);
} // namespace vquserfixedpaymethoddao_registration
