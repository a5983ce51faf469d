#include "payment/VQNExtraChargeExcludeProductCategoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNExtraChargeExcludeProductCategoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNExtraChargeExcludeProductCategory` (    `_ID` TEXT PRIMARY KEY,"
        "    `_paymentCode` TEXT,    `_productCategoryUid` TEXT    )"));
    return created;
}

namespace vqnextrachargeexcludeproductcategorydao_registration {
const localschema::CreationRegistration tables("VQNExtraChargeExcludeProductCategoryDao", &VQNExtraChargeExcludeProductCategoryDao::createTableWithDB);
} // namespace vqnextrachargeexcludeproductcategorydao_registration
