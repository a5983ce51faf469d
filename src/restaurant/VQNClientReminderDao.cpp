#include "restaurant/VQNClientReminderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNClientReminderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNClientReminder` (    `_ID` TEXT PRIMARY KEY,    `_markNO` TEXT,"
        "    `_reminderNumber` INTEGER    )"));
    return created;
}

namespace vqnclientreminderdao_registration {
const localschema::CreationRegistration tables("VQNClientReminderDao", &VQNClientReminderDao::createTableWithDB);
} // namespace vqnclientreminderdao_registration
