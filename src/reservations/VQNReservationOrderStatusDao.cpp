#include "reservations/VQNReservationOrderStatusDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

bool VQNReservationOrderStatusDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNReservationOrderStatus` (    `_ID` TEXT PRIMARY KEY,"
        "    `_updateComplete` INTEGER,    `_toShop` INTEGER,    `_isHangOrder` INTEGER,"
        "    `_reservationUid` TEXT,    `_appointmentTicketUID` TEXT,    `_prepayAount` TEXT    )"));
    return created;
}

QList<std::shared_ptr<VQNReservationOrderStatus>> VQNReservationOrderStatusDao::findAllWithDB(DBConnection& db)
{
    QList<std::shared_ptr<VQNReservationOrderStatus>> rows;
    auto rs = db.executeQuery(QStringLiteral("select * from `VQNReservationOrderStatus`"));
    while (rs && rs->next()) {
        auto row = std::make_shared<VQNReservationOrderStatus>();
        row->reservationUid = rs->stringForColumn(QStringLiteral("_reservationUid"));
        row->appointmentTicketUID = rs->stringForColumn(QStringLiteral("_appointmentTicketUID")).toLongLong();
        row->updateComplete = rs->longLongIntForColumn(QStringLiteral("_updateComplete"));
        row->toShop = rs->longLongIntForColumn(QStringLiteral("_toShop"));
        row->isHangOrder = rs->longLongIntForColumn(QStringLiteral("_isHangOrder"));
        row->prepayAount = rs->stringForColumn(QStringLiteral("_prepayAount"));
        rows.append(row);
    }
    return rows;
}

bool VQNReservationOrderStatusDao::deleteWithReservationUid(const QString& reservationUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQNReservationOrderStatus` where `_reservationUid`=?"),
                            QVariantList{reservationUid});
}

bool VQNReservationOrderStatusDao::saveData(const VQNReservationOrderStatus& row, DBConnection& db)
{
    const QVariantList values{static_cast<qlonglong>(row.updateComplete), static_cast<qlonglong>(row.toShop),
                              static_cast<qlonglong>(row.isHangOrder), QString::number(row.appointmentTicketUID),
                              row.prepayAount, row.reservationUid};
    auto rs = db.executeQuery(QStringLiteral("select count(*) from `VQNReservationOrderStatus` where `_reservationUid`=?"),
                              QVariantList{row.reservationUid});
    if (!rs || !rs->next())
        return false;
    if (rs->intForColumnIndex(0) > 0) {
        rs.reset();
        return db.executeUpdate(QStringLiteral("update `VQNReservationOrderStatus` set `_updateComplete`=?,`_toShop`=?,"
                                               "`_isHangOrder`=?,`_appointmentTicketUID`=?,`_prepayAount`=? "
                                               "where `_reservationUid`=?"),
                                values);
    }
    rs.reset();
    QVariantList insert = values;
    insert.prepend(row.reservationUid);
    return db.executeUpdate(QStringLiteral("insert into `VQNReservationOrderStatus`(`_ID`,`_updateComplete`,`_toShop`,"
                                           "`_isHangOrder`,`_appointmentTicketUID`,`_prepayAount`,`_reservationUid`) "
                                           "values(?,?,?,?,?,?,?)"),
                            insert);
}

namespace vqnreservationorderstatusdao_registration {
const localschema::CreationRegistration tables("VQNReservationOrderStatusDao", &VQNReservationOrderStatusDao::createTableWithDB);
} // namespace vqnreservationorderstatusdao_registration
