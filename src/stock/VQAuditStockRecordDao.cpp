#include "stock/VQAuditStockRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQAuditStockRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `audit_stock_record` ("
        "    `productUid` TEXT PRIMARY KEY,"
        "    `isAuditStock` INTEGER DEFAULT 0,"
        "    `stock` TEXT DEFAULT '0',"
        "    `auditStock` TEXT DEFAULT '0'"
        "    )"));
    alterTableWithProductUnitUid(db);
    return created;
}

bool VQAuditStockRecordDao::alterTableWithProductUnitUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(QStringLiteral("alter table `audit_stock_record` add `productUnitUid` text DEFAULT 0"), db);
}

namespace vqauditstockrecorddao_registration {
const localschema::CreationRegistration tables("VQAuditStockRecordDao", &VQAuditStockRecordDao::createTableWithDB);
} // namespace vqauditstockrecorddao_registration
