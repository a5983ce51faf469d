#include "promotion/PromotionDaoSupport.h"

#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQObject.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/time/DateFormats.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"

bool promotiondao::alterTable(DBConnection& db, const QString& syncTableName, const QString& sql)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(syncTableName, sql, db);
}

bool promotiondao::deleteAll(DBConnection& db, const QString& table)
{
    return db.executeUpdate(QStringLiteral("delete from `%1`").arg(table));
}

QString promotiondao::validRuleUidsSelect()
{
    return QStringLiteral("select `uid` from `promotion_rule` where substr(`start_date`,1,19)<=? and "
                          "substr(`end_date`,1,19)>=? and `enabled`=1");
}

QString promotiondao::validityText(const QDateTime& date)
{
    return DateFormats::stringWithFormat(date.isValid() ? date : platform::Clock::now(),
                                         DateFormats::timestampFormatString());
}

QVariant promotiondao::plain(const QJsonValue& value)
{
    return storeoptionrecord::bindValue(value);
}

QVariant promotiondao::uidText(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull() || value.isObject() || value.isArray())
        return QVariant();
    return foundation::stringValue(value);
}

QVariant promotiondao::nestedUidText(const QJsonObject& json, const QString& key)
{
    const QJsonValue nested = json.value(key);
    if (!nested.isObject())
        return QVariant();
    return uidText(nested.toObject().value(QStringLiteral("uid")));
}

QVariant promotiondao::roundedAmount(const QJsonValue& value)
{
    if (!VQObject::verifyObject(value))
        return QVariant();
    const platform::Decimal amount = foundation::decimalValue(value);
    if (amount.isNaN())
        return QVariant();
    return amount.rounded(2, platform::Decimal::RoundingMode::Plain).stringValue();
}

bool promotiondao::insertOrUpdate(DBConnection& db, const QString& table, const QVariant& uid, const QString& insertSql,
                                  const QVariantList& insertArgs, const QString& updateSql,
                                  const QVariantList& updateArgs)
{
    const auto count = db.intForQuery(QStringLiteral("select count(1) from `%1` where `uid`=?").arg(table), uid);
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(insertSql, insertArgs);
    return db.executeUpdate(updateSql, updateArgs);
}

QString promotiondao::placeholders(qsizetype count)
{
    QString text;
    text.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QLatin1Char('?');
    }
    return text;
}
