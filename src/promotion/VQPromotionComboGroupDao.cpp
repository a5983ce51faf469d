#include "promotion/VQPromotionComboGroupDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotioncombogroupdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionComboGroupDao, {"promotion_combo_group"}, &VQPromotionComboGroupDao::deleteAllWithDB);

} // namespace vqpromotioncombogroupdao_detail

bool VQPromotionComboGroupDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_combo_group`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`combo_price` TEXT,`combo_name` TEXT)"));
    (void)alterTableWithShowInCategory(db);
    (void)alterTableWithDefaultImagePath(db);
    return created;
}

bool VQPromotionComboGroupDao::alterTableWithShowInCategory(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_combo_group` add `show_in_category` text"));
}

bool VQPromotionComboGroupDao::alterTableWithDefaultImagePath(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_combo_group` add `default_image_path` text DEFAULT NULL"));
}

FoundRows<VQPromotionComboGroup> VQPromotionComboGroupDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionComboGroup>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionCombo")));
}

DBRead<RowList<VQPromotionComboGroup>> VQPromotionComboGroupDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionComboGroup>(
        QStringLiteral("select * from `promotion_combo_group` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

DBRead<RowList<VQPromotionComboGroup>> VQPromotionComboGroupDao::findShowInCategoryByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionComboGroup>(
        QStringLiteral("select * from `promotion_combo_group` where `rule_uid` in (%1) and `show_in_category`=1")
            .arg(promotiondao::validRuleUidsSelect()),
        text, text);
}

std::shared_ptr<VQPromotionComboGroup> VQPromotionComboGroupDao::findByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findFirst<VQPromotionComboGroup>(
        QStringLiteral("select * from `promotion_combo_group` where `rule_uid`=? limit 1"), QString::number(ruleUid));
}

std::shared_ptr<VQPromotionComboGroup> VQPromotionComboGroupDao::findByUid(std::int64_t uid)
{
    return promotiondao::findFirst<VQPromotionComboGroup>(
        QStringLiteral("select * from `promotion_combo_group` where `uid`=? limit 1"), QString::number(uid));
}

bool VQPromotionComboGroupDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant price = promotiondao::roundedAmount(json.value(QStringLiteral("comboPrice")));
    const QVariant name = promotiondao::plain(json.value(QStringLiteral("comboName")));
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant show = promotiondao::plain(json.value(QStringLiteral("showInCategory")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_combo_group`(`uid`,`rule_uid`,`combo_price`,`combo_name`,"
                       "`show_in_category`) values(?,?,?,?,?)"),
        {uid, ruleUid, price, name, show},
        QStringLiteral("update `promotion_combo_group` set `rule_uid`=?,`combo_price`=?,`combo_name`=?,"
                       "`show_in_category`=? where `uid`=?"),
        {ruleUid, price, name, show, uid});
}

bool VQPromotionComboGroupDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
