#include "payment/TyroPayInfoDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool TyroPayInfoDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `tyro_pay_info` (        `tid` TEXT DEFAULT 0,"
        "        `tyroPayJson` TEXT DEFAULT 0,        `payTime` TEXT DEFAULT 0,"
        "        `type` TEXT DEFAULT 0    )"));
    return created;
}

namespace tyropayinfodao_registration {
const localschema::CreationRegistration tables("TyroPayInfoDao", &TyroPayInfoDao::createTableWithDB);
} // namespace tyropayinfodao_registration
