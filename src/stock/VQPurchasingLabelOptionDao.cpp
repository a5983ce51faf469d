#include "stock/VQPurchasingLabelOptionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

bool VQPurchasingLabelOptionDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQPurchasingLabelOption` ("
        "    `_ID` TEXT PRIMARY KEY,"
        "    `_type` INTEGER,"
        "    `_name` TEXT"
        "    )"));
    return created;
}

namespace vqpurchasinglabeloptiondao_registration {
const localschema::CreationRegistration tables("VQPurchasingLabelOptionDao", &VQPurchasingLabelOptionDao::createTableWithDB);
} // namespace vqpurchasinglabeloptiondao_registration
