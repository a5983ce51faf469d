#include "members/VQBuyPrepaidCardRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQBuyPrepaidCardRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQBuyPrepaidCardRecord` (    `_ID` TEXT PRIMARY KEY,"
        "    `_amount` TEXT,    `_payMentCode` TEXT,    `_prepaidCardList` TEXT,    `_datetime` TEXT,"
        "    `_guiderUid` TEXT,    `_cashierUid` TEXT,    `_customerUid` TEXT    )"));
    return created;
}

namespace vqbuyprepaidcardrecorddao_registration {
const localschema::CreationRegistration tables("VQBuyPrepaidCardRecordDao", &VQBuyPrepaidCardRecordDao::createTableWithDB);
} // namespace vqbuyprepaidcardrecorddao_registration
