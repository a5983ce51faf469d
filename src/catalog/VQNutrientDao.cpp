#include "catalog/VQNutrientDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQNutrientDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `nutrient` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT NOT NULL, "
        "`userId` TEXT NOT NULL, `name` TEXT NOT NULL, `unitName` TEXT NOT NULL, `standardQuantity` TEXT NOT NULL)"));
}

QList<std::shared_ptr<VQNutrient>> VQNutrientDao::findAll()
{
    return catalogqueries::rows<VQNutrient>(QStringLiteral("select * from `nutrient`"));
}

QList<std::shared_ptr<VQNutrient>> VQNutrientDao::findByNutrientUid(std::int64_t nutrientUid)
{
    return catalogqueries::rows<VQNutrient>(QStringLiteral("select * from `nutrient` where `uid` = ?"),
                                            QString::number(nutrientUid));
}

bool VQNutrientDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `nutrient`"));
}

namespace vqnutrientdao_registration {
const localschema::CreationRegistration tables("VQNutrientDao", &VQNutrientDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQNutrientDao, {"nutrient"},
                                               &VQNutrientDao::deleteAllWithDB);
} // namespace vqnutrientdao_registration
