#include "members/VQMemberCategoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/json/JsonHelpers.h"

#include <QString>
#include <QVariantMap>

bool VQMemberCategoryDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `member_category` (`uid` TEXT PRIMARY KEY, `name` TEXT, `discount` TEXT)"));
}

std::shared_ptr<VQMemberCategory> VQMemberCategoryDao::findByUid(std::int64_t uid)
{
    if (uid == 0)
        return nullptr;
    std::shared_ptr<VQMemberCategory> category;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntityForResultDictionary(
            db, QStringLiteral("select `uid`,`name`,`discount` from `member_category` where `uid`=? limit 1"),
            QString::number(uid));
        if (rows.isEmpty())
            return;
        const QVariantMap& row = rows.first();
        category = std::make_shared<VQMemberCategory>();
        category->uid = leadingInteger(row.value(QStringLiteral("uid")).toString());
        category->name = row.value(QStringLiteral("name")).toString();
        const platform::Decimal discount = platform::Decimal::fromString(row.value(QStringLiteral("discount")).toString());
        category->discount = discount.isNaN() ? platform::Decimal() : discount;
    });
    return category;
}

bool VQMemberCategoryDao::saveJsonData(const QJsonObject& json, DBConnection& db)
{
    const QString uid = foundation::stringValue(json.value(QStringLiteral("uid")));
    const QString name = foundation::textValue(json.value(QStringLiteral("name")));
    const QString discount = foundation::stringValue(json.value(QStringLiteral("discount")));
    const std::optional<std::int64_t> count
        = db.intForQuery(QStringLiteral("select count(1) from `member_category` where `uid`=?"), uid);
    if (!count)
        return false;
    if (*count <= 0)
        return db.executeUpdate(
            QStringLiteral("insert into `member_category`(`uid`,`name`,`discount`) values(?,?,?)"),
            QVariantList{uid, name, discount});
    return db.executeUpdate(QStringLiteral("update `member_category` set `name`=?, `discount`=? where `uid`=?"),
                            QVariantList{name, discount, uid});
}

bool VQMemberCategoryDao::deleteByUid(std::int64_t uid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `member_category` where `uid` = ?"),
                            QVariantList{QString::number(uid)});
}

bool VQMemberCategoryDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `member_category`"));
}

namespace vqmembercategorydao_registration {
const localschema::CreationRegistration tables("VQMemberCategoryDao", &VQMemberCategoryDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQMemberCategoryDao, {"member_category"},
                                               &VQMemberCategoryDao::deleteAllWithDB);
} // namespace vqmembercategorydao_registration
