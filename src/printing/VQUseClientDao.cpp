#include "printing/VQUseClientDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQUseClientDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_client` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT,    `useClient` INTEGER DEFAULT 0    )"));
    return created;
}

namespace vquseclientdao_registration {
const localschema::CreationRegistration tables("VQUseClientDao", &VQUseClientDao::createTableWithDB);
} // namespace vquseclientdao_registration
