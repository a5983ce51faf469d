#include "promotion/VQPromotionProductSelectionRuleItemDao.h"

#include "core/database/LocalDataWipe.h"

namespace vqpromotionproductselectionruleitemdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionProductSelectionRuleItemDao, {"promotionproductselectionruleitem"}, &VQPromotionProductSelectionRuleItemDao::deleteAllWithDB);

} // namespace vqpromotionproductselectionruleitemdao_detail

bool VQPromotionProductSelectionRuleItemDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotionproductselectionruleitem`(`id` INTEGER PRIMARY KEY AUTOINCREMENT,`uid` TEXT NOT NULL,`productSelectionRuleUid` TEXT NOT NULL,`entityType` TEXT NOT NULL,`entityKey` TEXT NOT NULL,`includeType` INTEGER NOT NULL,UNIQUE(`uid`))"));
    // The cache reads the entries rule by rule: without it each read scans the table.
    (void)db.executeUpdate(QStringLiteral("create index if not exists `promotionproductselectionruleitem_rule` on "
                                          "`promotionproductselectionruleitem`(`productSelectionRuleUid`)"));
    return created;
}

DBRead<RowList<VQPromotionProductSelectionRuleItem>> VQPromotionProductSelectionRuleItemDao::findByProductSelectionRuleUid(
    const QString& ruleUid)
{
    return promotiondao::findList<VQPromotionProductSelectionRuleItem>(
        QStringLiteral("select * from `promotionproductselectionruleitem` where `productSelectionRuleUid` = ?"), ruleUid);
}

bool VQPromotionProductSelectionRuleItemDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
