#include "push/VQNotifyStampDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQNotifyStampDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `notify_stamp` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `MessageType` INTEGER DEFAULT 0,    `LastId` TEXT,    `LastTime` TEXT    )"));
    return created;
}

std::optional<VQNotifyStamp> VQNotifyStampDao::findLastOrderData()
{
    std::optional<VQNotifyStamp> stamp;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(QStringLiteral("notify_stamp")))
            return;
        auto rs = db.executeQuery(QStringLiteral("select * from `notify_stamp` where `MessageType`=? limit 1"),
                                  static_cast<qint64>(2000));
        if (rs && rs->next()) {
            VQNotifyStamp found;
            found.MessageType = rs->longLongIntForColumn(QStringLiteral("MessageType"));
            found.LastId = uidForColumn(*rs, QStringLiteral("LastId"));
            found.LastTime = rs->stringForColumn(QStringLiteral("LastTime"));
            stamp = found;
        }
    });
    return stamp;
}

namespace vqnotifystampdao_registration {
const localschema::CreationRegistration tables("VQNotifyStampDao", &VQNotifyStampDao::createTableWithDB);
} // namespace vqnotifystampdao_registration
