#include "promotion/VQPromotionDiscountDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotiondiscountdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionDiscountDao, {"promotion_discount"}, &VQPromotionDiscountDao::deleteAllWithDB);

} // namespace vqpromotiondiscountdao_detail

bool VQPromotionDiscountDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_discount`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`product_uid` TEXT DEFAULT NULL,`discount` TEXT)"));
    (void)alterTableWithPromotionProductSelectionRuleUid(db);
    return created;
}

bool VQPromotionDiscountDao::alterTableWithPromotionProductSelectionRuleUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_discount` add `promotionProductSelectionRuleUid` text NOT NULL DEFAULT 0"));
}

FoundRows<VQPromotionDiscount> VQPromotionDiscountDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionDiscount>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionProductDiscount")));
}

DBRead<RowList<VQPromotionDiscount>> VQPromotionDiscountDao::findByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findList<VQPromotionDiscount>(
        QStringLiteral("select * from `promotion_discount` where `rule_uid` in (select `uid` from `promotion_rule` where "
                       "`uid`=? and `enabled`=1)"),
        QString::number(ruleUid));
}

DBRead<RowList<VQPromotionDiscount>> VQPromotionDiscountDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionDiscount>(
        QStringLiteral("select * from `promotion_discount` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionDiscountDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant productUid = promotiondao::nestedUidText(json, QStringLiteral("sdkProduct"));
    const QVariant discount = promotiondao::roundedAmount(json.value(QStringLiteral("discount")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`) values(?,?,?,?)"),
        {uid, ruleUid, productUid, discount},
        QStringLiteral("update `promotion_discount` set `rule_uid`=?,`product_uid`=?,`discount`=? where `uid`=?"),
        {ruleUid, productUid, discount, uid});
}

bool VQPromotionDiscountDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
