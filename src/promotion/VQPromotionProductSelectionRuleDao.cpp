#include "promotion/VQPromotionProductSelectionRuleDao.h"

#include "core/database/LocalDataWipe.h"

namespace vqpromotionproductselectionruledao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionProductSelectionRuleDao, {"promotionproductselectionrule"}, &VQPromotionProductSelectionRuleDao::deleteAllWithDB);

} // namespace vqpromotionproductselectionruledao_detail

bool VQPromotionProductSelectionRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotionproductselectionrule`(`id` INTEGER PRIMARY KEY AUTOINCREMENT,`uid` TEXT NOT NULL,UNIQUE(`uid`))"));
    (void)alterTableWithIsIncludeAll(db);
    (void)alterTableWithShowBySPU(db);
    return created;
}

bool VQPromotionProductSelectionRuleDao::alterTableWithIsIncludeAll(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotionproductselectionrule` add `isIncludeAll` INTEGER DEFAULT NULL"));
}

bool VQPromotionProductSelectionRuleDao::alterTableWithShowBySPU(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotionproductselectionrule` add `showBySPU` INTEGER DEFAULT NULL"));
}

std::shared_ptr<VQPromotionProductSelectionRule> VQPromotionProductSelectionRuleDao::findByUidStr(const QString& uid)
{
    return promotiondao::findFirst<VQPromotionProductSelectionRule>(
        QStringLiteral("select * from `promotionproductselectionrule` where `uid` = ? limit 1"), uid);
}

std::shared_ptr<VQPromotionProductSelectionRule> VQPromotionProductSelectionRuleDao::findByUid(std::int64_t uid)
{
    return findByUidStr(QString::number(uid));
}

FoundRows<VQPromotionProductSelectionRule> VQPromotionProductSelectionRuleDao::findByUids(const QStringList& uids)
{
    return promotiondao::findByUids<VQPromotionProductSelectionRule>(tableName, QStringLiteral("uid"), uids);
}

DBRead<RowList<VQPromotionProductSelectionRule>> VQPromotionProductSelectionRuleDao::findAll()
{
    return promotiondao::findList<VQPromotionProductSelectionRule>(
        QStringLiteral("select * from `promotionproductselectionrule`"));
}

bool VQPromotionProductSelectionRuleDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
