#include "partners/VQThirdCardDataDetailDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQThirdCardDataDetailDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQThirdCardDataDetail` (    `_ID` TEXT PRIMARY KEY,    `_ctno` TEXT,"
        "    `_cardType` TEXT,    `_allbalance` TEXT    )"));
    return created;
}

namespace vqthirdcarddatadetaildao_registration {
const localschema::CreationRegistration tables("VQThirdCardDataDetailDao", &VQThirdCardDataDetailDao::createTableWithDB);
} // namespace vqthirdcarddatadetaildao_registration
