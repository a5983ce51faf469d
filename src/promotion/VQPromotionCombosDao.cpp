#include "promotion/VQPromotionCombosDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotioncombosdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionCombosDao, {"promotion_combos"}, &VQPromotionCombosDao::deleteAllWithDB);

} // namespace vqpromotioncombosdao_detail

bool VQPromotionCombosDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_combos`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`product_uid` TEXT DEFAULT NULL,`product_quantity` TEXT,`combo_group_uid` TEXT,`combo_price` TEXT,`combo_name` TEXT)"));
    (void)alterTableWithPromotionOptionPackageUid(db);
    (void)alterTableWithSortValue(db);
    (void)alterTableWithAdditionMoney(db);
    return created;
}

bool VQPromotionCombosDao::alterTableWithPromotionOptionPackageUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_combos` add `promotionOptionPackageUid` text"));
}

bool VQPromotionCombosDao::alterTableWithSortValue(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_combos` add `sortValue` TEXT"));
}

bool VQPromotionCombosDao::alterTableWithAdditionMoney(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_combos` add `addition_money` TEXT"));
}

FoundRows<VQPromotionCombos> VQPromotionCombosDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionCombos>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionCombo")));
}

std::shared_ptr<VQPromotionCombos> VQPromotionCombosDao::findByComboGroupUidProductUid(std::int64_t comboGroupUid,
                                                                                    std::int64_t productUid)
{
    return promotiondao::findFirst<VQPromotionCombos>(
        QStringLiteral("select * from `promotion_combos` where `combo_group_uid`=? and `product_uid`=? limit 1"),
        QString::number(comboGroupUid), QString::number(productUid));
}

DBRead<RowList<VQPromotionCombos>> VQPromotionCombosDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionCombos>(
        QStringLiteral("select * from `promotion_combos` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

DBRead<RowList<VQPromotionCombos>> VQPromotionCombosDao::findByComboGroupUidByDate(std::int64_t comboGroupUid,
                                                                                 const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionCombos>(
        QStringLiteral("select * from `promotion_combos` where `rule_uid` in (%1) and `combo_group_uid`=?")
            .arg(promotiondao::validRuleUidsSelect()),
        text, text, QString::number(comboGroupUid));
}

DBRead<RowList<VQPromotionCombos>> VQPromotionCombosDao::findByComboGroupUid(std::int64_t comboGroupUid)
{
    return promotiondao::findList<VQPromotionCombos>(
        QStringLiteral("select * from `promotion_combos` where `combo_group_uid`=?"), QString::number(comboGroupUid));
}

bool VQPromotionCombosDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QJsonObject group = json.value(QStringLiteral("sdkPromotionComboGroup")).toObject();
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant productUid = promotiondao::nestedUidText(json, QStringLiteral("sdkProduct"));
    const QVariant quantity = promotiondao::plain(json.value(QStringLiteral("productQuantity")));
    const QVariant groupUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionComboGroup"));
    const QVariant price = promotiondao::roundedAmount(group.value(QStringLiteral("comboPrice")));
    const QVariant name = promotiondao::plain(group.value(QStringLiteral("comboName")));
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                       "`combo_group_uid`,`combo_price`,`combo_name`) values(?,?,?,?,?,?,?)"),
        {uid, ruleUid, productUid, quantity, groupUid, price, name},
        QStringLiteral("update `promotion_combos` set `rule_uid`=?,`product_uid`=?,`product_quantity`=?,"
                       "`combo_group_uid`=?,`combo_price`=?,`combo_name`=? where `uid`=?"),
        {ruleUid, productUid, quantity, groupUid, price, name, uid});
}

bool VQPromotionCombosDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
