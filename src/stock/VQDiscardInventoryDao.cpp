#include "stock/VQDiscardInventoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

bool VQDiscardInventoryDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `discard_inventory` ("
        "    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `productUid` TEXT DEFAULT 0,"
        "    `quantity` TEXT DEFAULT 0,"
        "    `buyPrice` TEXT DEFAULT 0,"
        "    `sellPrice` TEXT DEFAULT 0,"
        "    `reasonUid` TEXT DEFAULT 0"
        "    )"));
    return created;
}

namespace vqdiscardinventorydao_registration {
const localschema::CreationRegistration tables("VQDiscardInventoryDao", &VQDiscardInventoryDao::createTableWithDB);
} // namespace vqdiscardinventorydao_registration
