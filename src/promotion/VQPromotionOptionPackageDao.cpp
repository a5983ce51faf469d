#include "promotion/VQPromotionOptionPackageDao.h"

#include "core/database/LocalDataWipe.h"

namespace vqpromotionoptionpackagedao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionOptionPackageDao, {"promotion_option_package"}, &VQPromotionOptionPackageDao::deleteAllWithDB);

} // namespace vqpromotionoptionpackagedao_detail

bool VQPromotionOptionPackageDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_option_package`(`uid` TEXT PRIMARY KEY,`optionQuantity` TEXT DEFAULT 0,`packageName` TEXT DEFAULT NULL)"));
    return created;
}

std::shared_ptr<VQPromotionOptionPackage> VQPromotionOptionPackageDao::findByUid(std::int64_t uid)
{
    return promotiondao::findFirst<VQPromotionOptionPackage>(
        QStringLiteral("select * from `promotion_option_package` where `uid` = ? limit 1"), QString::number(uid));
}

DBRead<RowList<VQPromotionOptionPackage>> VQPromotionOptionPackageDao::findAll()
{
    return promotiondao::findList<VQPromotionOptionPackage>(QStringLiteral("select * from `promotion_option_package`"));
}

bool VQPromotionOptionPackageDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
