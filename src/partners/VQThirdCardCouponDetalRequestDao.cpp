#include "partners/VQThirdCardCouponDetalRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdCardCouponDetalRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdCardCouponDetalRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_ticketsn` TEXT,    `_returnOrderid` TEXT,    `_cardType` TEXT,    `_ctno` TEXT,"
        "    `_cmoney` TEXT,    `_allbalance` TEXT    )"));
    return created;
}

namespace vqthirdcardcoupondetalrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdCardCouponDetalRequestDao", &VQThirdCardCouponDetalRequestDao::createTableWithDB);
} // namespace vqthirdcardcoupondetalrequestdao_registration
