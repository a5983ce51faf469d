#include "payment/VQJDPOSRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQJDPOSRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `jd_pos_record` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `outOrderNo` TEXT DEFAULT '0',    `resetOutOrderNo` TEXT DEFAULT '0',"
        "    `cardNo` TEXT DEFAULT '0',    `transAmount` TEXT DEFAULT '0',"
        "    `voucherNo` TEXT DEFAULT '0',    `transTime` TEXT DEFAULT '0'    )"));
    return created;
}

namespace vqjdposrecorddao_registration {
const localschema::CreationRegistration tables("VQJDPOSRecordDao", &VQJDPOSRecordDao::createTableWithDB);
} // namespace vqjdposrecorddao_registration

bool VQJDPOSRecordDao::deleteByResetUid(const QString& resetUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `jd_pos_record` where `resetOutOrderNo`=?"), resetUid);
}
