#include "reservations/VQNReservationOrderStatusDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNReservationOrderStatusDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNReservationOrderStatus` (    `_ID` TEXT PRIMARY KEY,"
        "    `_updateComplete` INTEGER,    `_toShop` INTEGER,    `_isHangOrder` INTEGER,"
        "    `_reservationUid` TEXT,    `_appointmentTicketUID` TEXT,    `_prepayAount` TEXT    )"));
    return created;
}

namespace vqnreservationorderstatusdao_registration {
const localschema::CreationRegistration tables("VQNReservationOrderStatusDao", &VQNReservationOrderStatusDao::createTableWithDB);
} // namespace vqnreservationorderstatusdao_registration
