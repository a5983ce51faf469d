#include "orders/VQThirdProductOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdProductOrderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `third_product_order` (    `order_no` TEXT PRIMARY KEY,"
        "    `app_id` TEXT,    `city_code` TEXT,    `timestamp` TEXT,    `nonce_str` TEXT,"
        "    `shop_code` TEXT,    `signature` TEXT,    `order_jsons` TEXT,    `order_info` TEXT,"
        "    `is_pickUp` INTEGER DEFAULT 0,    `is_delivery` INTEGER DEFAULT 0,"
        "    `is_pay_complete` INTEGER DEFAULT 0    )"));
    return created;
}

namespace vqthirdproductorderdao_registration {
const localschema::CreationRegistration tables("VQThirdProductOrderDao", &VQThirdProductOrderDao::createTableWithDB);
} // namespace vqthirdproductorderdao_registration
