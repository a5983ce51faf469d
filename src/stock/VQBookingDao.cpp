#include "stock/VQBookingDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "foundation/time/DateFormats.h"
#include "stock/VQBooking.h"
#include "stock/VQBookingItem.h"

#include <optional>

bool VQBookingDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `booking` ("
        "    `uid` TEXT PRIMARY KEY,"
        "    `datetime` TEXT,"
        "    `cashierUid` TEXT,"
        "    `remarks` TEXT,"
        "    `sent` INTEGER DEFAULT 0"
        "    )"));
    if (created)
        (void)db.executeUpdate(QStringLiteral(
        "create table if not exists `booking_item` ("
        "    `uid` TEXT PRIMARY KEY,"
        "    `bookingUid` TEXT,"
        "    `productUid` TEXT,"
        "    `quantity` TEXT,"
        "    `supplierUid` TEXT,"
        "    `productUnitUid` TEXT"
        "    )"));
    return created;
}

bool VQBookingDao::saveData(const VQBooking& booking, DBConnection& db)
{
    const QString uid = QString::number(booking.uid);
    const QString datetime = booking.datetime.isValid() ? DateFormats::string(booking.datetime) : QString();
    const QString cashier = QString::number(booking.cashierUid);
    const int sent = booking.sent ? 1 : 0;
    // A count that cannot be read is not 0: inserting then could fail on the key or duplicate it.
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `booking` where `uid`=?"), uid);
    if (!count)
        return false;
    const bool written = *count < 1
        ? db.executeUpdate(QStringLiteral("insert into `booking`(`uid`,`datetime`,`cashierUid`,`remarks`,`sent`) "
                                          "values(?,?,?,?,?)"),
                           uid, datetime, cashier, booking.remarks, sent)
        : db.executeUpdate(QStringLiteral("update `booking` set `datetime`=?,`cashierUid`=?,`remarks`=?,`sent`=? "
                                          "where `uid`=?"),
                           datetime, cashier, booking.remarks, sent, uid);
    for (const auto& item : booking.sdkProductRequestItems) {
        if (item)
            (void)saveBookingItemData(*item, db);
    }
    return written;
}

bool VQBookingDao::saveBookingItemData(const VQBookingItem& item, DBConnection& db)
{
    const QString uid = QString::number(item.uid);
    const QString quantity = item.quantity.isNaN() ? QStringLiteral("0") : item.quantity.stringValue();
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `booking_item` where `uid`=?"), uid);
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(QStringLiteral("insert into `booking_item`(`uid`,`bookingUid`,`productUid`,`quantity`,"
                                               "`supplierUid`,`productUnitUid`) values(?,?,?,?,?,?)"),
                                uid, QString::number(item.bookingUid), QString::number(item.productUid), quantity,
                                QString::number(item.supplierUid), QString::number(item.productUnitUid));
    return db.executeUpdate(QStringLiteral("update `booking_item` set `bookingUid`=?,`productUid`=?,`quantity`=?,"
                                           "`supplierUid`=?,`productUnitUid`=? where `uid`=?"),
                            QString::number(item.bookingUid), QString::number(item.productUid), quantity,
                            QString::number(item.supplierUid), QString::number(item.productUnitUid), uid);
}

namespace vqbookingdao_registration {
const localschema::CreationRegistration tables("VQBookingDao", &VQBookingDao::createTableWithDB);
} // namespace vqbookingdao_registration
