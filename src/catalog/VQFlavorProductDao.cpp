#include "catalog/VQFlavorProductDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQFlavorProductDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("flavor_product"), db))
        VQDBUpdateManager::setTableName(QStringLiteral("SyncFlavorProduct"), true);
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `flavor_product` (        `tid` TEXT DEFAULT 0,        `userId` TEXT DEFAULT 0,"
        "        `productattributeUid` TEXT DEFAULT 0,        `productUid` TEXT DEFAULT 0,        `productUnitUid` TEXT "
        "DEFAULT 0,        `productQuantity` TEXT DEFAULT 0,         UNIQUE(`userId`, `productattributeUid`)    )"));
}

std::optional<VQFlavorProductModel> VQFlavorProductDao::findByID(std::int64_t productattributeUid, DBConnection& db)
{
    auto rs = db.executeQuery(
        QStringLiteral("select * from `flavor_product` where `productattributeUid`=?  order by `productattributeUid` desc"),
        QString::number(productattributeUid));
    if (rs && rs->next())
        return VQFlavorProductModel(*rs, db);
    return std::nullopt;
}

std::optional<VQFlavorProductModel> VQFlavorProductDao::findByID(std::int64_t productattributeUid)
{
    std::optional<VQFlavorProductModel> row;
    catalogdb::read([&](DBConnection& db) { row = findByID(productattributeUid, db); });
    return row;
}

bool VQFlavorProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `flavor_product`"));
}

namespace vqflavorproductdao_detail {
const localschema::CreationRegistration tables("VQFlavorProductDao", &VQFlavorProductDao::createTableWithDB);
}
