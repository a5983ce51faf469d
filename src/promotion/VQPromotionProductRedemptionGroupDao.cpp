#include "promotion/VQPromotionProductRedemptionGroupDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotionproductredemptiongroupdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionProductRedemptionGroupDao, {"promotion_product_redemption_group"}, &VQPromotionProductRedemptionGroupDao::deleteAllWithDB);

} // namespace vqpromotionproductredemptiongroupdao_detail

bool VQPromotionProductRedemptionGroupDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_product_redemption_group`(`uid` TEXT PRIMARY KEY,`promotionRuleUid` TEXT DEFAULT '0',`requireTotalAmount` TEXT DEFAULT '0',`redemptionPrice` TEXT DEFAULT '0')"));
    (void)alterTableWithPromotionProductSelectionRuleUid(db);
    return created;
}

bool VQPromotionProductRedemptionGroupDao::alterTableWithPromotionProductSelectionRuleUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_product_redemption_group` add `promotionProductSelectionRuleUid` text DEFAULT 0"));
}

FoundRows<VQPromotionProductRedemptionGroup> VQPromotionProductRedemptionGroupDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionProductRedemptionGroup>(tableName, QStringLiteral("promotionRuleUid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionProductRedemption")));
}

DBRead<RowList<VQPromotionProductRedemptionGroup>> VQPromotionProductRedemptionGroupDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionProductRedemptionGroup>(
        QStringLiteral("select * from `promotion_product_redemption_group` where `promotionRuleUid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionProductRedemptionGroupDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
