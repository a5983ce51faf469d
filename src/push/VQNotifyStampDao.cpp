#include "push/VQNotifyStampDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNotifyStampDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `notify_stamp` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `MessageType` INTEGER DEFAULT 0,    `LastId` TEXT,    `LastTime` TEXT    )"));
    return created;
}

namespace vqnotifystampdao_registration {
const localschema::CreationRegistration tables("VQNotifyStampDao", &VQNotifyStampDao::createTableWithDB);
} // namespace vqnotifystampdao_registration
