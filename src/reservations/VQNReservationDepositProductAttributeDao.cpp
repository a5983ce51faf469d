#include "reservations/VQNReservationDepositProductAttributeDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNReservationDepositProductAttributeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNReservationDepositProductAttribute` (    `_ID` TEXT PRIMARY KEY,"
        "    `_uid` TEXT,    `_appointmentUid` TEXT,    `_appointmentProductUid` TEXT,"
        "    `_productUid` TEXT,    `_productAttributeUid` TEXT,    `_attributeGroup` TEXT,"
        "    `_attributeName` TEXT,    `_attributeValue` TEXT,    `_packageUid` TEXT,"
        "    `_enjoyDiscount` INTEGER,    `_discountPrice` TEXT    )"));
    return created;
}

namespace vqnreservationdepositproductattributedao_registration {
const localschema::CreationRegistration tables("VQNReservationDepositProductAttributeDao", &VQNReservationDepositProductAttributeDao::createTableWithDB);
} // namespace vqnreservationdepositproductattributedao_registration
