#include "promotion/VQPromotionGroupDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotiongroupdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionGroupDao, {"promotion_group"}, &VQPromotionGroupDao::deleteAllWithDB);

} // namespace vqpromotiongroupdao_detail

bool VQPromotionGroupDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_group`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL)"));
    (void)alterTableWithSecondProductDiscount(db);
    return created;
}

bool VQPromotionGroupDao::alterTableWithSecondProductDiscount(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_group` add `second_product_discount` TEXT"));
}

FoundRows<VQPromotionGroup> VQPromotionGroupDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionGroup>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionSecondProductHalfPrice")));
}

DBRead<RowList<VQPromotionGroup>> VQPromotionGroupDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionGroup>(
        QStringLiteral("select * from `promotion_group` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

std::shared_ptr<VQPromotionGroup> VQPromotionGroupDao::findByGroupUid(std::int64_t groupUid)
{
    std::shared_ptr<VQPromotionGroup> group;
    VQDatabase::inDatabase([&](DBConnection& db) { group = findByGroupUidDb(groupUid, db); });
    return group;
}

std::shared_ptr<VQPromotionGroup> VQPromotionGroupDao::findByGroupUidDb(std::int64_t groupUid, DBConnection& db)
{
    const auto rows = fetchEntity<VQPromotionGroup>(db, QStringLiteral("select * from `promotion_group` where `uid`=? limit 1"),
                                                    QString::number(groupUid));
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQPromotionGroupDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant discount = promotiondao::roundedAmount(json.value(QStringLiteral("secondProductDiscount")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_group`(`uid`,`rule_uid`,`second_product_discount`) values(?,?,?)"),
        {uid, ruleUid, discount},
        QStringLiteral("update `promotion_group` set `rule_uid`=?, `second_product_discount`=? where `uid`=?"),
        {ruleUid, discount, uid});
}

bool VQPromotionGroupDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
