#include "promotion/VQPromotionGradientDiscountDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotiongradientdiscountdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionGradientDiscountDao, {"promotion_gradient_discount"}, &VQPromotionGradientDiscountDao::deleteAllWithDB);

} // namespace vqpromotiongradientdiscountdao_detail

bool VQPromotionGradientDiscountDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_gradient_discount`(`uid` TEXT PRIMARY KEY,`userId` TEXT DEFAULT NULL,`promotionRuleUid` TEXT DEFAULT NULL,`promotionProductSelectionRuleUid` TEXT DEFAULT NULL,`discountType` TEXT DEFAULT NULL,`preferentialType` TEXT DEFAULT NULL)"));
    (void)alterTableWithLimitSameProduct(db);
    return created;
}

bool VQPromotionGradientDiscountDao::alterTableWithLimitSameProduct(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gradient_discount` add `limitSameProduct` text NOT NULL DEFAULT 0"));
}

FoundRows<VQPromotionGradientDiscount> VQPromotionGradientDiscountDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionGradientDiscount>(tableName, QStringLiteral("promotionRuleUid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionGradientDiscount")));
}

DBRead<RowList<VQPromotionGradientDiscount>> VQPromotionGradientDiscountDao::findAll()
{
    return promotiondao::findList<VQPromotionGradientDiscount>(QStringLiteral("select * from `promotion_gradient_discount`"));
}

DBRead<RowList<VQPromotionGradientDiscount>> VQPromotionGradientDiscountDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionGradientDiscount>(
        QStringLiteral("select * from `promotion_gradient_discount` where `promotionRuleUid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionGradientDiscountDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
