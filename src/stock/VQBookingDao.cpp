#include "stock/VQBookingDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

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

namespace vqbookingdao_registration {
const localschema::CreationRegistration tables("VQBookingDao", &VQBookingDao::createTableWithDB);
} // namespace vqbookingdao_registration
