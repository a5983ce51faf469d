#include "partners/VQThirdUseCouponRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdUseCouponRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdUseCouponRequest` (    `_ID` TEXT PRIMARY KEY,"
        "    `_rsOrderNo` TEXT    )"));
    return created;
}

namespace vqthirdusecouponrequestdao_registration {
const localschema::CreationRegistration tables("VQThirdUseCouponRequestDao", &VQThirdUseCouponRequestDao::createTableWithDB);
} // namespace vqthirdusecouponrequestdao_registration
