#include "catalog/VQProductAttributeForClothingDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQProductAttributeForClothingDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `productattributeforclothing` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, "
        "`userId` TEXT NOT NULL, `productUid` TEXT NOT NULL, `originalPlace` TEXT NOT NULL, `tagPrice` TEXT NOT NULL, "
        "`performStandard` TEXT NOT NULL, `material` TEXT NOT NULL, `STC` TEXT NOT NULL)"));
}

QList<std::shared_ptr<VQProductAttributeForClothing>> VQProductAttributeForClothingDao::findAll()
{
    return catalogqueries::rows<VQProductAttributeForClothing>(
        QStringLiteral("select * from `productattributeforclothing`"));
}

std::shared_ptr<VQProductAttributeForClothing> VQProductAttributeForClothingDao::findByProductUid(std::int64_t productUid)
{
    return catalogqueries::first<VQProductAttributeForClothing>(
        QStringLiteral("select * from `productattributeforclothing` where `productUid` = ? limit 1"),
        QString::number(productUid));
}

bool VQProductAttributeForClothingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `productattributeforclothing`"));
}

namespace vqproductattributeforclothingdao_registration {
const localschema::CreationRegistration tables("VQProductAttributeForClothingDao",
                                               &VQProductAttributeForClothingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductAttributeForClothingDao,
                                               {"productattributeforclothing"},
                                               &VQProductAttributeForClothingDao::deleteAllWithDB);
} // namespace vqproductattributeforclothingdao_registration
