#include "orders/VQProductOrderRequestDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQProductOrderRequestDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_order_request` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `next_query_startTime` TEXT    )"));
    return created;
}

namespace vqproductorderrequestdao_registration {
const localschema::CreationRegistration tables("VQProductOrderRequestDao", &VQProductOrderRequestDao::createTableWithDB);
} // namespace vqproductorderrequestdao_registration
