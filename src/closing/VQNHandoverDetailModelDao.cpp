#include "closing/VQNHandoverDetailModelDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQNHandoverDetailModelDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQNHandoverDetailModel` (    `_ID` TEXT PRIMARY KEY,    `_uid` TEXT,"
        "    `_cashierLoginDateTime` TIMESTAMP,    `_cashierLogoutDateTime` TIMESTAMP,"
        "    `_typeKey` TEXT,    `_type` TEXT,    `_title` TEXT,    `_supreSubtitle` TEXT,"
        "    `_subTitle` TEXT,    `_subTitleUnit` TEXT,    `_amount` TEXT,    `_amountUnit` TEXT,"
        "    `_orderNum` TEXT,    `_num` INTEGER    )"));
    return created;
}

namespace vqnhandoverdetailmodeldao_registration {
const localschema::CreationRegistration tables("VQNHandoverDetailModelDao", &VQNHandoverDetailModelDao::createTableWithDB);
} // namespace vqnhandoverdetailmodeldao_registration
