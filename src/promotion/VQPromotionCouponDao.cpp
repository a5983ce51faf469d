#include "promotion/VQPromotionCouponDao.h"

#include "core/database/LocalDataWipe.h"
#include "core/database/VQObject.h"
#include "promotion/VQPromotionRule.h"

namespace vqpromotioncoupondao_detail {

const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPromotionCouponDao, {"promotion_coupon"}, &VQPromotionCouponDao::deleteAllWithDB);

} // namespace vqpromotioncoupondao_detail

bool VQPromotionCouponDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral("create table if not exists `promotion_coupon`(`uid` TEXT PRIMARY KEY,`enable` INTEGER DEFAULT 0,`name` TEXT DEFAULT NULL,`start_date` TEXT,`end_date` TEXT,`avaliable_begin_time` TEXT,`avaliable_end_time` TEXT,`description` TEXT DEFAULT NULL,`avaliable_quantity` INTEGER,`printing_require_customer` INTEGER,`printing_require_amount` INTEGER,`code_length` INTEGER DEFAULT 15,`required_amount` TEXT,`coupon_template` TEXT)"));
    (void)alterTableWithCreatedQuantity(db);
    (void)alterTableWithUsedQuantity(db);
    (void)alterTableWithCanUseJustInTime(db);
    (void)alterTableWithAvaliableDays(db);
    (void)alterTableWithPrintable(db);
    (void)alterTableWithSalable(db);
    (void)alterTableWithSellingPrice(db);
    (void)alterTableWithUsageLimitAmount(db);
    (void)alterTableWithUsageLimitAmountType(db);
    (void)alterTableWithEnableCustomCode(db);
    (void)alterTableWithMakeStartDate(db);
    (void)alterTableWithMakeEndDate(db);
    return created;
}

bool VQPromotionCouponDao::alterTableWithCreatedQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `createdQuantity` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithUsedQuantity(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `usedQuantity` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithCanUseJustInTime(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `canUseJustInTime` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithAvaliableDays(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `avaliableDays` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithPrintable(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `printable` INTEGER DEFAULT 1"));
}

bool VQPromotionCouponDao::alterTableWithSalable(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `salable` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithSellingPrice(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `sellingPrice` TEXT DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithUsageLimitAmount(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `usageLimitAmount` TEXT DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithUsageLimitAmountType(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `usageLimitAmountType` TEXT DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithEnableCustomCode(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `enableCustomCode` INTEGER DEFAULT 0"));
}

bool VQPromotionCouponDao::alterTableWithMakeStartDate(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `makeStartDate` text"));
}

bool VQPromotionCouponDao::alterTableWithMakeEndDate(DBConnection& db)
{
    return promotiondao::alterTable(db, syncTableName, QStringLiteral("alter table `promotion_coupon` add `makeEndDate` text"));
}

namespace vqpromotioncoupondao_support {

// The text before its first "." (a fraction of seconds dropped).
QVariant withoutFraction(const QJsonValue& value, const QString& otherwise = QString())
{
    const QVariant plain = promotiondao::plain(value);
    if (plain.isNull())
        return otherwise.isNull() ? QVariant() : QVariant(otherwise);
    const QString text = plain.toString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.left(dot);
}

} // namespace vqpromotioncoupondao_support

FoundRows<VQPromotionCoupon> VQPromotionCouponDao::findByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules)
{
    QStringList uids;
    for (const auto& rule : rules) {
        if (rule && rule->promotionCouponUid != 0)
            uids.append(QString::number(rule->promotionCouponUid));
    }
    return promotiondao::findByUids<VQPromotionCoupon>(tableName, QStringLiteral("uid"), uids);
}

std::shared_ptr<VQPromotionCoupon> VQPromotionCouponDao::findByCouponUid(std::int64_t uid)
{
    return promotiondao::findFirst<VQPromotionCoupon>(
        QStringLiteral("select * from `promotion_coupon` where `uid`=? limit 1"), QString::number(uid));
}

DBRead<RowList<VQPromotionCoupon>> VQPromotionCouponDao::findAll()
{
    return promotiondao::findList<VQPromotionCoupon>(QStringLiteral("select * from `promotion_coupon` where `enable`=1"));
}

bool VQPromotionCouponDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    QVariant required = promotiondao::plain(json.value(QStringLiteral("requiredAmount")));
    if (!VQObject::verifyObject(json.value(QStringLiteral("requiredAmount"))) || required.isNull())
        required = QStringLiteral("0");
    const QVariant start = vqpromotioncoupondao_support::withoutFraction(json.value(QStringLiteral("startDate")));
    const QVariant end = vqpromotioncoupondao_support::withoutFraction(json.value(QStringLiteral("endDate")));
    const QVariant beginTime = vqpromotioncoupondao_support::withoutFraction(json.value(QStringLiteral("avaliableBeginTime")), QStringLiteral("00:00:00"));
    const QVariant endTime = vqpromotioncoupondao_support::withoutFraction(json.value(QStringLiteral("avaliableEndTime")), QStringLiteral("23:59:59"));
    const QJsonValue descriptionValue = json.value(QStringLiteral("description"));
    const QVariant description =
        descriptionValue.isUndefined() ? QVariant(QStringLiteral("")) : promotiondao::plain(descriptionValue);
    const QVariant uid = promotiondao::uidText(json.value(QStringLiteral("uid")));
    const QVariant enable = promotiondao::plain(json.value(QStringLiteral("enable")));
    const QVariant name = promotiondao::plain(json.value(QStringLiteral("name")));
    const QVariant quantity = promotiondao::plain(json.value(QStringLiteral("avaliableQuantity")));
    const QVariant requireCustomer = promotiondao::plain(json.value(QStringLiteral("printingRequireCustomer")));
    const QVariant requireAmount = promotiondao::plain(json.value(QStringLiteral("printingRequireAmount")));
    const QVariant codeLength = promotiondao::plain(json.value(QStringLiteral("codeLength")));
    const QVariant couponTemplate = promotiondao::plain(json.value(QStringLiteral("couponTemplate")));
    return promotiondao::insertOrUpdate(
        db, tableName, uid,
        QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`,`name`,`start_date`,`end_date`,"
                       "`avaliable_begin_time`,`avaliable_end_time`,`description`,`avaliable_quantity`,"
                       "`printing_require_customer`,`printing_require_amount`,`code_length`,`required_amount`,"
                       "`coupon_template`) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {uid, enable, name, start, end, beginTime, endTime, description, quantity, requireCustomer, requireAmount,
         codeLength, required, couponTemplate},
        QStringLiteral("update `promotion_coupon` set `enable`=?,`name`=?,`start_date`=?,`end_date`=?,"
                       "`avaliable_begin_time`=?,`avaliable_end_time`=?,`description`=?,`avaliable_quantity`=?,"
                       "`printing_require_customer`=?,`printing_require_amount`=?,`code_length`=?,"
                       "`required_amount`=?,`coupon_template`=? where `uid`=?"),
        {enable, name, start, end, beginTime, endTime, description, quantity, requireCustomer, requireAmount,
         codeLength, required, couponTemplate, uid});
}

bool VQPromotionCouponDao::deleteAllWithDB(DBConnection& db)
{
    return promotiondao::deleteAll(db, tableName);
}
