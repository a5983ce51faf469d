#include "reservations/VQNReservationDepositDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "reservations/VQNReservationDeposit.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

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

bool VQNReservationDepositDao::saveData(const VQNReservationDeposit& r, DBConnection& db)
{
    if (r.uid.isEmpty())
        return false;
    return db.executeUpdate(
        QStringLiteral("insert or replace into `VQNReservationDeposit`(`_ID`,`_uid`,`_status`,`_beReservedorUid`,"
                       "`_beginDateTime`,`_endDateTime`,`_customerUid`,`_customerName`,`_customerTel`,`_remarks`,"
                       "`_prepayAount`,`_payMethod`,`_payMethodCode`,`_appointAmount`,`_appointDiscount`,`_ticketUid`,"
                       "`_localOrderNo`,`_extData`,`_appointmentType`,`_areaNumber`,`_markNumber`,"
                       "`_serviceObjectName`,`_serviceObjectSex`,`_serviceObjectTypeName`,`_serviceObjectEntityKey`,"
                       "`_initIndex`) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        QVariantList{r.uid, r.uid, static_cast<qlonglong>(r.status), r.beReservedorUid, r.beginDateTime,
                     r.endDateTime, r.customerUid, r.customerName, r.customerTel, r.remarks, r.prepayAount,
                     r.payMethod, r.payMethodCode, r.appointAmount, r.appointDiscount, r.ticketUid, r.localOrderNo,
                     r.extData, static_cast<qlonglong>(r.appointmentType), r.areaNumber, r.markNumber,
                     r.serviceObjectName, static_cast<qlonglong>(r.serviceObjectSex), r.serviceObjectTypeName,
                     r.serviceObjectEntityKey, static_cast<qlonglong>(r.initIndex)});
}

namespace vqnreservationdepositdao_registration {
const localschema::CreationRegistration tables("VQNReservationDepositDao", &VQNReservationDepositDao::createTableWithDB);
} // namespace vqnreservationdepositdao_registration
