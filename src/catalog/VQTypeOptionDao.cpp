#include "catalog/VQTypeOptionDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQTypeOptionDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `type_option` (`categoryUid` TEXT PRIMARY KEY, `categoryOrder` INTEGER DEFAULT 0, "
        "`hideFromEShop` INTEGER DEFAULT 0, `discount` TEXT, `eShopDisplayName` TEXT)"));
    catalogschema::addColumns(db, "SyncCategoryOption",
                              {"alter table `type_option` add `hideFromClient` INTEGER DEFAULT 0"});
    return created;
}

namespace vqtypeoptiondao_detail {
const localschema::CreationRegistration tables("VQTypeOptionDao", &VQTypeOptionDao::createTableWithDB);
}
