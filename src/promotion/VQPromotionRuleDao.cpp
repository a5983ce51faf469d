#include "promotion/VQPromotionRuleDao.h"

#include "core/database/LocalDataWipe.h"
#include "core/database/VQObject.h"
#include "foundation/time/DateFormats.h"
#include <optional>

namespace vqpromotionruledao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionRuleDao, {"promotion_rule"}, &VQPromotionRuleDao::deleteAllWithDB);

} // namespace vqpromotionruledao_detail

bool VQPromotionRuleDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_rule`(`uid` TEXT PRIMARY KEY,`type` TEXT,`name` TEXT,`start_date` TEXT,`end_date` TEXT,`enabled` INTEGER DEFAULT 1)"));
    (void)alterTableWithDiscountHighPriceProductFirst(db);
    (void)alterTableWithMaxDiscountableQuantity(db);
    (void)alterTableWithPromotionCouponUid(db);
    (void)alterTableWithForCustomer(db);
    (void)alterTableWithEnjoyCustomerDiscount(db);
    (void)alterTableWithCronExpression(db);
    (void)alterTableWithExcludeDateTime(db);
    (void)alterTableWithForEShop(db);
    (void)alterTableWithForRShop(db);
    (void)alterTableWithForUseType(db);
    (void)alterTableWithForShoppingCardRuleUserId(db);
    (void)alterTableWithForShoppingCardRuleUid(db);
    (void)alterTableWithSortValue(db);
    (void)alterTableWithPaymethods(db);
    return created;
}

bool VQPromotionRuleDao::alterTableWithDiscountHighPriceProductFirst(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `discountHighPriceProductFirst` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithMaxDiscountableQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `maxDiscountableQuantity` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithPromotionCouponUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `promotion_coupon_uid` text"));
}

bool VQPromotionRuleDao::alterTableWithForCustomer(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `forCustomer` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithEnjoyCustomerDiscount(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `enjoyCustomerDiscount` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithCronExpression(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `cronExpression` text"));
}

bool VQPromotionRuleDao::alterTableWithExcludeDateTime(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `excludeDateTime` text"));
}

bool VQPromotionRuleDao::alterTableWithForEShop(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `forEShop` INTEGER DEFAULT 1"));
}

bool VQPromotionRuleDao::alterTableWithForRShop(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `forRShop` INTEGER DEFAULT 1"));
}

bool VQPromotionRuleDao::alterTableWithForUseType(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `useType` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithForShoppingCardRuleUserId(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `shoppingCardRuleUserId` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithForShoppingCardRuleUid(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `shoppingCardRuleUid` INTEGER DEFAULT 0"));
}

bool VQPromotionRuleDao::alterTableWithSortValue(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `sortValue` TEXT"));
}

bool VQPromotionRuleDao::alterTableWithPaymethods(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_rule` add `paymethods` text DEFAULT NULL"));
}

DBRead<RowList<VQPromotionRule>> VQPromotionRuleDao::findByDate(const QDateTime& date)
{
    const QString text = promotiondao::validityText(date);
    return promotiondao::findList<VQPromotionRule>(
        QStringLiteral("select * from `promotion_rule` where substr(`start_date`,1,19)<=? and "
                       "substr(`end_date`,1,19)>=? and `enabled`=1"),
        text, text);
}

DBRead<RowList<VQPromotionRule>> VQPromotionRuleDao::findAll()
{
    return promotiondao::findList<VQPromotionRule>(QStringLiteral("select * from `promotion_rule` where `enabled`=1"));
}

QDateTime VQPromotionRuleDao::nextStartDateAfter(const QDateTime& date, bool* failed)
{
    const QString text = promotiondao::validityText(date);
    std::optional<QString> next;
    bool readFailed = true;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select min(substr(`start_date`,1,19)) from `promotion_rule` where "
                                                 "substr(`start_date`,1,19)>? and `enabled`=1"),
                                  text);
        if (!rs)
            return;
        if (rs->next())
            next = rs->stringForColumnIndex(0);
        readFailed = rs->failed();
    });
    if (failed)
        *failed = readFailed;
    if (readFailed || !next || next->isNull())
        return QDateTime();
    return DateFormats::dateWithFormat(*next, DateFormats::timestampFormatString());
}

std::shared_ptr<VQPromotionRule> VQPromotionRuleDao::findByRuleUid(std::int64_t ruleUid)
{
    return promotiondao::findFirst<VQPromotionRule>(
        QStringLiteral("select * from `promotion_rule` where `uid`=? and `enabled`=1 limit 1"), QString::number(ruleUid));
}

std::shared_ptr<VQPromotionRule> VQPromotionRuleDao::findByPromotionCouponUid(std::int64_t couponUid)
{
    return promotiondao::findFirst<VQPromotionRule>(
        QStringLiteral("select * from `promotion_rule` where `promotion_coupon_uid`=? and `enabled`=1 limit 1"),
        QString::number(couponUid));
}

bool VQPromotionRuleDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QJsonValue couponValue = json.value(QStringLiteral("promotionCouponUid"));
    const QVariant couponUid =
        VQObject::verifyObject(couponValue) ? promotiondao::uidText(couponValue) : QVariant(QStringLiteral("0"));
    const QVariant type = promotiondao::plain(json.value(QStringLiteral("type")));
    const QVariant name = promotiondao::plain(json.value(QStringLiteral("name")));
    const QVariant start = promotiondao::plain(json.value(QStringLiteral("startDatetime")));
    const QVariant end = promotiondao::plain(json.value(QStringLiteral("endDatetime")));
    const QVariant enable = promotiondao::plain(json.value(QStringLiteral("enable")));
    const QVariant forCustomer = promotiondao::plain(json.value(QStringLiteral("forCustomer")));
    const QVariant sortValue = promotiondao::plain(json.value(QStringLiteral("sortValue")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,`enabled`,"
                       "`promotion_coupon_uid`,`forCustomer`,`sortValue`) values(?,?,?,?,?,?,?,?,?)"),
        {uid, type, name, start, end, enable, couponUid, forCustomer, sortValue},
        QStringLiteral("update `promotion_rule` set `type`=?,`name`=?,`start_date`=?,`end_date`=?,`enabled`=?,"
                       "`promotion_coupon_uid`=?,`forCustomer`=?,`sortValue`=? where `uid`=?"),
        {type, name, start, end, enable, couponUid, forCustomer, sortValue, uid});
}

bool VQPromotionRuleDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
