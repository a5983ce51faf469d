#include "orders/VQProductThirdOrderRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQProductThirdOrderRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_third_order_request` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `max_time` TEXT    )"));
    return created;
}

namespace vqproductthirdorderrequestdao_registration {
const localschema::CreationRegistration tables("VQProductThirdOrderRequestDao", &VQProductThirdOrderRequestDao::createTableWithDB);
} // namespace vqproductthirdorderrequestdao_registration
