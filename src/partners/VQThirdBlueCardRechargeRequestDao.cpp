#include "partners/VQThirdBlueCardRechargeRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdBlueCardRechargeRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdBlueCardRechargeRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_clientorderid` TEXT,    `_refundClientorderid` TEXT    )"));
    return created;
}

namespace vqthirdbluecardrechargerequestdao_registration {
const localschema::CreationRegistration tables("VQThirdBlueCardRechargeRequestDao", &VQThirdBlueCardRechargeRequestDao::createTableWithDB);
} // namespace vqthirdbluecardrechargerequestdao_registration
