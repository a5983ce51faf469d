#include "promotion/VQPromotionSecondDiscountsDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotionseconddiscountsdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionSecondDiscountsDao, {"promotion_half_price"}, &VQPromotionSecondDiscountsDao::deleteAllWithDB);

} // namespace vqpromotionseconddiscountsdao_detail

bool VQPromotionSecondDiscountsDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_half_price`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`group_uid` TEXT DEFAULT NULL,`product_uid` TEXT DEFAULT NULL,`second_product_discount` TEXT)"));
    return created;
}

FoundRows<VQPromotionSecondDiscounts> VQPromotionSecondDiscountsDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionSecondDiscounts>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionSecondProductHalfPrice")));
}

DBRead<RowList<VQPromotionSecondDiscounts>> VQPromotionSecondDiscountsDao::findByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findList<VQPromotionSecondDiscounts>(
        QStringLiteral("select * from `promotion_half_price` where `rule_uid`=?"), QString::number(ruleUid));
}

bool VQPromotionSecondDiscountsDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QJsonObject group = json.value(QStringLiteral("sdkPromotionSecondProductHalfPriceGroup")).toObject();
    const QVariant groupUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionSecondProductHalfPriceGroup"));
    const QVariant discount = promotiondao::roundedAmount(group.value(QStringLiteral("secondProductDiscount")));
    const QVariant productUid = promotiondao::nestedUidText(json, QStringLiteral("sdkProduct"));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_half_price`(`uid`,`group_uid`,`product_uid`,`rule_uid`,"
                       "`second_product_discount`) values(?,?,?,?,?)"),
        {uid, groupUid, productUid, ruleUid, discount},
        QStringLiteral("update `promotion_half_price` set `rule_uid`=?,`group_uid`=?,`product_uid`=?,"
                       "`second_product_discount`=? where `uid`=?"),
        {ruleUid, groupUid, productUid, discount, uid});
}

bool VQPromotionSecondDiscountsDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
