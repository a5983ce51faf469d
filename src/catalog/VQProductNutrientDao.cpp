#include "catalog/VQProductNutrientDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQProductNutrientDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `product_nutrient` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT NOT NULL, "
        "`userId` TEXT NOT NULL, `productUid` TEXT NOT NULL, `nutrientUid` TEXT NOT NULL, `quantity` TEXT NOT NULL)"));
}

QList<std::shared_ptr<VQProductNutrient>> VQProductNutrientDao::findAll()
{
    return catalogqueries::rows<VQProductNutrient>(QStringLiteral("select * from `product_nutrient`"));
}

QList<std::shared_ptr<VQProductNutrient>> VQProductNutrientDao::findByProductNutrientUid(std::int64_t uid)
{
    return catalogqueries::rows<VQProductNutrient>(QStringLiteral("select * from `product_nutrient` where `uid` = ?"),
                                                   QString::number(uid));
}

QList<std::shared_ptr<VQProductNutrient>> VQProductNutrientDao::findByNutrientUid(std::int64_t nutrientUid)
{
    return catalogqueries::rows<VQProductNutrient>(
        QStringLiteral("select * from `product_nutrient` where `nutrientUid` = ?"), QString::number(nutrientUid));
}

QList<std::shared_ptr<VQProductNutrient>> VQProductNutrientDao::findByProductUid(std::int64_t productUid)
{
    return catalogqueries::rows<VQProductNutrient>(
        QStringLiteral("select * from `product_nutrient` where `productUid` = ?"), QString::number(productUid));
}

bool VQProductNutrientDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_nutrient`"));
}

namespace vqproductnutrientdao_registration {
const localschema::CreationRegistration tables("VQProductNutrientDao", &VQProductNutrientDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductNutrientDao, {"product_nutrient"},
                                               &VQProductNutrientDao::deleteAllWithDB);
} // namespace vqproductnutrientdao_registration
