#include "orders/VQNetOrderItemAttributesDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQNetOrderItemAttributesDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `netorder_item_attibute` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT,    `product_attribute_uid` TEXT,    `product_order_item_id` TEXT,"
        "    `attribute_name` TEXT,    `attribute_value` TEXT,    `attribute_group` TEXT    )"));
    (void)db.executeUpdate(QStringLiteral(
        "create index if not exists `product_order_item_id_index` on"
        " `netorder_item_attibute`(`product_order_item_id`)"));
    return created;
}

namespace vqnetorderitemattributesdao_registration {
const localschema::CreationRegistration tables("VQNetOrderItemAttributesDao", &VQNetOrderItemAttributesDao::createTableWithDB);
} // namespace vqnetorderitemattributesdao_registration
