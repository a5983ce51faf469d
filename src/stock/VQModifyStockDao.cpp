#include "stock/VQModifyStockDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

bool VQModifyStockDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQModifyStock` ("
        "    `_ID` TEXT PRIMARY KEY,"
        "    `_productUidStr` TEXT,"
        "    `_modifyStock` REAL,"
        "    `_productUnitUidStr` TEXT"
        "    )"));
    return created;
}

namespace vqmodifystockdao_registration {
const localschema::CreationRegistration tables("VQModifyStockDao", &VQModifyStockDao::createTableWithDB);
} // namespace vqmodifystockdao_registration
