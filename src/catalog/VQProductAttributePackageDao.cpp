#include "catalog/VQProductAttributePackageDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQProductAttributePackageDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `product_attribute_package` (    `rid` INTEGER PRIMARY KEY "
                       "AUTOINCREMENT,    `uid` TEXT DEFAULT 0,    `packageName` TEXT DEFAULT 0,    `packageType` "
                       "INTEGER DEFAULT 0    )"));
    catalogschema::addColumns(db, "SyncProductAttributePackage",
                              {"alter table `product_attribute_package` add `sortValue` INTEGER DEFAULT 0"});
    return created;
}

VQProductAttributePackageDao::List VQProductAttributePackageDao::findAll(DBConnection& db)
{
    return fetchEntity<VQProductAttributePackage>(
        db, QStringLiteral("select distinct `uid`, `packageName`, `packageType`, `sortValue` from "
                           "`product_attribute_package`"));
}

VQProductAttributePackageDao::List VQProductAttributePackageDao::findAll()
{
    List rows;
    catalogdb::read([&](DBConnection& db) { rows = findAll(db); });
    return rows;
}

std::shared_ptr<VQProductAttributePackage> VQProductAttributePackageDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQProductAttributePackage> package;
    catalogdb::read([&](DBConnection& db) {
        const auto rows = fetchEntity<VQProductAttributePackage>(
            db,
            QStringLiteral("select distinct `uid`, `packageName`, `packageType`, `sortValue` from "
                           "`product_attribute_package` where `uid`=?"),
            QString::number(uid));
        if (!rows.isEmpty())
            package = rows.first();
    });
    return package;
}

bool VQProductAttributePackageDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_attribute_package`"));
}

namespace vqproductattributepackagedao_detail {
const localschema::CreationRegistration tables("VQProductAttributePackageDao",
                                               &VQProductAttributePackageDao::createTableWithDB);
}
