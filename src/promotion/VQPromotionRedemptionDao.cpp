#include "promotion/VQPromotionRedemptionDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotionredemptiondao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionRedemptionDao, {"promotion_redemption"}, &VQPromotionRedemptionDao::deleteAllWithDB);

} // namespace vqpromotionredemptiondao_detail

bool VQPromotionRedemptionDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_redemption`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`require_amount` TEXT,`redemption_amount` TEXT,`redemption_product_set` TEXT)"));
    return created;
}

FoundRows<VQPromotionRedemption> VQPromotionRedemptionDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionRedemption>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionProductRedemption")));
}

DBRead<RowList<VQPromotionRedemption>> VQPromotionRedemptionDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionRedemption>(
        QStringLiteral("select * from `promotion_redemption` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionRedemptionDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant requireAmount = promotiondao::roundedAmount(json.value(QStringLiteral("requireTotalAmount")));
    const QVariant price = promotiondao::roundedAmount(json.value(QStringLiteral("redemptionPrice")));
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant productSet = promotiondao::plain(json.value(QStringLiteral("redemptionProductsAndCount")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_redemption`(`uid`,`rule_uid`,`require_amount`,`redemption_amount`,"
                       "`redemption_product_set`) values(?,?,?,?,?)"),
        {uid, ruleUid, requireAmount, price, productSet},
        QStringLiteral("update `promotion_redemption` set `rule_uid`=?,`require_amount`=?,`redemption_amount`=?,"
                       "`redemption_product_set`=? where `uid`=?"),
        {ruleUid, requireAmount, price, productSet, uid});
}

bool VQPromotionRedemptionDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
