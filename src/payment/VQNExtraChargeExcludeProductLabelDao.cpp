#include "payment/VQNExtraChargeExcludeProductLabelDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNExtraChargeExcludeProductLabelDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNExtraChargeExcludeProductLabel` (    `_ID` TEXT PRIMARY KEY,"
        "    `_paymentCode` TEXT,    `_productLabelUid` TEXT    )"));
    return created;
}

namespace vqnextrachargeexcludeproductlabeldao_registration {
const localschema::CreationRegistration tables("VQNExtraChargeExcludeProductLabelDao", &VQNExtraChargeExcludeProductLabelDao::createTableWithDB);
} // namespace vqnextrachargeexcludeproductlabeldao_registration
