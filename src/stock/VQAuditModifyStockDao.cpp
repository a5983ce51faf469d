#include "stock/VQAuditModifyStockDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

bool VQAuditModifyStockDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `audit_modify_stock` ("
        "    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `product_uid_str` TEXT,"
        "    `modify_stock` TEXT DEFAULT '0',"
        "    `product_unit_uid_str` TEXT"
        "    )"));
    return created;
}

namespace vqauditmodifystockdao_registration {
const localschema::CreationRegistration tables("VQAuditModifyStockDao", &VQAuditModifyStockDao::createTableWithDB);
} // namespace vqauditmodifystockdao_registration
