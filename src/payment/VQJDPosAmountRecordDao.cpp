#include "payment/VQJDPosAmountRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQJDPosAmountRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `jd_pos_amount_record` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `ticketUid` TEXT DEFAULT '0',    `cardNo` TEXT DEFAULT '0',"
        "    `ticketOriginalAmount` TEXT DEFAULT '0',    `ticketTransAmount` TEXT DEFAULT '0',"
        "    `posReturnOriginalAmount` TEXT DEFAULT '0',    `posReturnTransAmount` TEXT DEFAULT '0',"
        "    `needPayTotalAmountTemp` TEXT DEFAULT '0',    `transTime` TEXT DEFAULT '0'    )"));
    return created;
}

namespace vqjdposamountrecorddao_registration {
const localschema::CreationRegistration tables("VQJDPosAmountRecordDao", &VQJDPosAmountRecordDao::createTableWithDB);
} // namespace vqjdposamountrecorddao_registration
