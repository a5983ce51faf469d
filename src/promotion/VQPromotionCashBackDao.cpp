#include "promotion/VQPromotionCashBackDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotioncashbackdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionCashBackDao, {"promotion_cash_back"}, &VQPromotionCashBackDao::deleteAllWithDB);

} // namespace vqpromotioncashbackdao_detail

bool VQPromotionCashBackDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_cash_back`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT 0,`require_amount` TEXT,`back_amount` TEXT)"));
    (void)alterTableWithPromotionProductSelectionRuleUid(db);
    (void)alterTableWithStackableQuantity(db);
    return created;
}

bool VQPromotionCashBackDao::alterTableWithPromotionProductSelectionRuleUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_cash_back` add `promotionProductSelectionRuleUid` text NOT NULL DEFAULT 0"));
}

bool VQPromotionCashBackDao::alterTableWithStackableQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_cash_back` add `stackableQuantity` INTEGER DEFAULT 1"));
}

FoundRows<VQPromotionCashBack> VQPromotionCashBackDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionCashBack>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionCashBack")));
}

std::shared_ptr<VQPromotionCashBack> VQPromotionCashBackDao::findByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findFirst<VQPromotionCashBack>(
        QStringLiteral("select * from `promotion_cash_back` where `rule_uid` = ? limit 1"), QString::number(ruleUid));
}

DBRead<RowList<VQPromotionCashBack>> VQPromotionCashBackDao::findListByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findList<VQPromotionCashBack>(
        QStringLiteral("select * from `promotion_cash_back` where `rule_uid` in (select `uid` from `promotion_rule` where "
                       "`uid`=? and `enabled`=1)"),
        QString::number(ruleUid));
}

DBRead<RowList<VQPromotionCashBack>> VQPromotionCashBackDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionCashBack>(
        QStringLiteral("select * from `promotion_cash_back` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionCashBackDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    QVariant requireAmount = promotiondao::roundedAmount(json.value(QStringLiteral("requireAmount")));
    if (requireAmount.isNull())
        requireAmount = QStringLiteral("0");
    QVariant backAmount = promotiondao::roundedAmount(json.value(QStringLiteral("backAmount")));
    if (backAmount.isNull())
        backAmount = QStringLiteral("0");
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,`back_amount`) "
                       "values(?,?,?,?)"),
        {uid, ruleUid, requireAmount, backAmount},
        QStringLiteral("update `promotion_cash_back` set `rule_uid`=?,`require_amount`=?,`back_amount`=? where `uid`=?"),
        {ruleUid, requireAmount, backAmount, uid});
}

bool VQPromotionCashBackDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
