#include "reservations/VQNReservationDepositDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNReservationDepositDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNReservationDeposit` (    `_ID` TEXT PRIMARY KEY,    `_uid` TEXT,"
        "    `_status` INTEGER,    `_beReservedorUid` TEXT,    `_beginDateTime` TEXT,"
        "    `_endDateTime` TEXT,    `_customerUid` TEXT,    `_customerName` TEXT,"
        "    `_customerTel` TEXT,    `_remarks` TEXT,    `_prepayAount` TEXT,    `_payMethod` TEXT,"
        "    `_payMethodCode` INTEGER,    `_appointAmount` TEXT,    `_appointDiscount` TEXT,"
        "    `_ticketUid` TEXT,    `_localOrderNo` TEXT,    `_extData` TEXT,"
        "    `_appointmentType` INTEGER,    `_areaNumber` TEXT,    `_markNumber` TEXT,"
        "    `_serviceObjectName` TEXT,    `_serviceObjectSex` INTEGER,    `_serviceObjectTypeName` TEXT,"
        "    `_serviceObjectEntityKey` TEXT,    `_initIndex` INTEGER    )"));
    return created;
}

namespace vqnreservationdepositdao_registration {
const localschema::CreationRegistration tables("VQNReservationDepositDao", &VQNReservationDepositDao::createTableWithDB);
} // namespace vqnreservationdepositdao_registration
