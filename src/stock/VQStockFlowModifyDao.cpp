#include "stock/VQStockFlowModifyDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQStockFlowModifyDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `stock_flow_modify` (    `syncUid` TEXT PRIMARY KEY,"
                       "    `allocationUid` TEXT,    `productUid` TEXT,    `actualQuantity` TEXT    )"));
    (void)alterTableWithActualGiftQuantity(db);
    return created;
}

bool VQStockFlowModifyDao::alterTableWithActualGiftQuantity(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `stock_flow_modify` add `actualGiftQuantity` TEXT"), db);
}

bool VQStockFlowModifyDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `stock_flow_modify`"));
}

namespace vqstockflowmodifydao_registration {
const localschema::CreationRegistration tables("VQStockFlowModifyDao", &VQStockFlowModifyDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQStockFlowModifyDao, {"stock_flow_modify"},
                                               &VQStockFlowModifyDao::deleteAllWithDB);
} // namespace vqstockflowmodifydao_registration
