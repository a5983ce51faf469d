#include "reservations/VQNReservationDepositProductDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNReservationDepositProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNReservationDepositProduct` (    `_ID` TEXT PRIMARY KEY,"
        "    `_uid` TEXT,    `_appointmentUid` TEXT,    `_productUid` TEXT,    `_quantity` TEXT,"
        "    `_productUnitUid` TEXT,    `_remarks` TEXT,    `_appointAmount` TEXT,"
        "    `_appointDiscount` TEXT    )"));
    return created;
}

namespace vqnreservationdepositproductdao_registration {
const localschema::CreationRegistration tables("VQNReservationDepositProductDao", &VQNReservationDepositProductDao::createTableWithDB);
} // namespace vqnreservationdepositproductdao_registration
