#include "push/VQNotifyMessageDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNotifyMessageDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `notify_message_new` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `tid` TEXT,    `messageType` INTEGER DEFAULT 0,    `fromUserId` TEXT,    `toUserId` TEXT,"
        "    `fetched` INTEGER DEFAULT 0,    `fetchDate` TEXT,    `insertDate` TEXT,"
        "    `messageContent` TEXT,    `hasSubTable` INTEGER DEFAULT 0,"
        "    `clientType` INTEGER DEFAULT 0,    `isNotify` INTEGER DEFAULT 0,    `deviceUid` TEXT    )"));
    return created;
}

namespace vqnotifymessagedao_registration {
const localschema::CreationRegistration tables("VQNotifyMessageDao", &VQNotifyMessageDao::createTableWithDB);
} // namespace vqnotifymessagedao_registration
