#include "passes/VQPassProductPromotionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQPassProductPromotionDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `pass_product_promotion` (`id` INTEGER PRIMARY "
                                           "KEY AUTOINCREMENT, `uid` TEXT, `passProductUid` TEXT, `productUid` TEXT, "
                                           "`enable` INTEGER DEFAULT 1)"));
}

QList<std::shared_ptr<VQPassProductPromotion>> VQPassProductPromotionDao::findAll()
{
    QList<std::shared_ptr<VQPassProductPromotion>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQPassProductPromotion>(
            db, QStringLiteral("select * from `pass_product_promotion` where `enable`=1"));
    });
    return rows;
}

namespace vqpassproductpromotiondao_registration {
const localschema::CreationRegistration tables(
    "VQPassProductPromotionDao", &VQPassProductPromotionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQPassProductPromotionDao, {"pass_product_promotion"});
} // namespace vqpassproductpromotiondao_registration
