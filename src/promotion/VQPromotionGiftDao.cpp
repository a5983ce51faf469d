#include "promotion/VQPromotionGiftDao.h"

#include "core/database/LocalDataWipe.h"
#include "promotion/VQPromotionUtil.h"

namespace vqpromotiongiftdao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionGiftDao, {"promotion_gift"}, &VQPromotionGiftDao::deleteAllWithDB);

} // namespace vqpromotiongiftdao_detail

bool VQPromotionGiftDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_gift`(`uid` TEXT PRIMARY KEY,`rule_uid` TEXT DEFAULT NULL,`require_product_set` TEXT,`gift_product_set` TEXT)"));
    (void)alterTableWithBasketProductOptionQuantity(db);
    (void)alterTableWithGiftProductOptionQuantity(db);
    (void)alterTableWithLimitTimes(db);
    (void)alterTableWithRequirsSelectionSet(db);
    (void)alterTableWithGiftSelectionSet(db);
    return created;
}

bool VQPromotionGiftDao::alterTableWithBasketProductOptionQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gift` add `basketProductOptionQuantity` text DEFAULT NULL"));
}

bool VQPromotionGiftDao::alterTableWithGiftProductOptionQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gift` add `giftProductOptionQuantity` text DEFAULT NULL"));
}

bool VQPromotionGiftDao::alterTableWithLimitTimes(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gift` add `limitTimes` text DEFAULT NULL"));
}

bool VQPromotionGiftDao::alterTableWithRequirsSelectionSet(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gift` add `require_selection_set` text"));
}

bool VQPromotionGiftDao::alterTableWithGiftSelectionSet(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_gift` add `gift_selection_set` text"));
}

FoundRows<VQPromotionGift> VQPromotionGiftDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    return promotiondao::findByUids<VQPromotionGift>(tableName, QStringLiteral("rule_uid"),
                                              VQPromotionUtil::promotionRuleUidsByPromotionRules(rules, QStringLiteral("PromotionGift")));
}

DBRead<RowList<VQPromotionGift>> VQPromotionGiftDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionGift>(
        QStringLiteral("select * from `promotion_gift` where `rule_uid` in (%1)").arg(promotiondao::validRuleUidsSelect()), text,
        text);
}

bool VQPromotionGiftDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant ruleUid = promotiondao::nestedUidText(json, QStringLiteral("sdkPromotionRule"));
    const QVariant requireSet = promotiondao::plain(json.value(QStringLiteral("basketProductsAndCount")));
    const QVariant giftSet = promotiondao::plain(json.value(QStringLiteral("giftProductsAndCount")));
    const QVariant requireSelection = promotiondao::plain(json.value(QStringLiteral("basketSelectionAndCount")));
    const QVariant giftSelection = promotiondao::plain(json.value(QStringLiteral("giftSelectionAndCount")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,`gift_product_set`,"
                       "`require_selection_set`,`gift_selection_set`) values(?,?,?,?,?,?)"),
        {uid, ruleUid, requireSet, giftSet, requireSelection, giftSelection},
        QStringLiteral("update `promotion_gift` set `rule_uid`=?,`require_product_set`=?,`gift_product_set`=?,"
                       "`require_selection_set`=?,`gift_selection_set`=? where `uid`=?"),
        {ruleUid, requireSet, giftSet, requireSelection, giftSelection, uid});
}

bool VQPromotionGiftDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
