#include "payment/VQPayMethodSortingDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQPayMethodSortingDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `VQPayMethodSorting` (    `_ID` TEXT PRIMARY KEY,"
        "    `_payMethodCode` INTEGER,    `_payMethodOrder` INTEGER,    `_hidden` INTEGER    )"));
    return created;
}

namespace vqpaymethodsortingdao_registration {
const localschema::CreationRegistration tables("VQPayMethodSortingDao", &VQPayMethodSortingDao::createTableWithDB);
} // namespace vqpaymethodsortingdao_registration
