#include "account/VQUserDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/neighbours/VQUser.h"
#include "core/options/StoreOptionRecord.h"

#include <array>

namespace vquserdao_detail {

using namespace storeoptionrecord;
using C = VQUser;

// `password` is left out on purpose (see the class comment).
const std::array<Field<C>, 17> kFields = {{
    int64Field("_id", &C::_id),
    textField("account", &C::account),
    textField("email", &C::email),
    textField("address", &C::address),
    textField("tel", &C::tel),
    textField("company", &C::company),
    textField("industry", &C::industry),
    textField("ip", &C::ip),
    int32Field("vip", &C::vip),
    dateField("createdDatetime", &C::createdDatetime, &storedDate),
    int32Field("enable", &C::enable),
    int32Field("isOldRev", &C::isOldRev),
    int32Field("enterpriseId", &C::enterpriseId),
    textField("source", &C::source),
    textField("appId", &C::appId),
    textField("appKey", &C::appKey),
    textField("secondIndustry", &C::secondIndustry),
}};

template <class... A>
QList<std::shared_ptr<VQUser>> fetch(const QString& sql, const A&... args)
{
    QList<std::shared_ptr<VQUser>> users;
    VQDatabase::inDatabase([&](DBConnection& db) {
        std::unique_ptr<DBResultSet> rs = db.executeQuery(sql, args...);
        while (rs && rs->next()) {
            auto user = std::make_shared<VQUser>();
            readFields<VQUser>(*user, *rs, kFields);
            users << user;
        }
    });
    return users;
}

} // namespace vquserdao_detail

bool VQUserDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user` (`_id` TEXT PRIMARY KEY, `account` TEXT, `password` TEXT, `email` TEXT, "
        "`address` TEXT, `tel` TEXT, `company` TEXT, `industry` TEXT, `ip` TEXT, `vip` INTEGER, "
        "`createdDatetime` TEXT, `enable` INTEGER DEFAULT 0, `isOldRev` INTEGER, `enterpriseId` INTEGER, "
        "`source` TEXT, `appId` TEXT, `appKey` TEXT)"));
    (void)alterTableWithSecondIndustry(db);
    return created;
}

bool VQUserDao::alterTableWithSecondIndustry(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `user` add `secondIndustry` TEXT"), db);
}

bool VQUserDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user`"));
}

QList<std::shared_ptr<VQUser>> VQUserDao::findAll()
{
    return vquserdao_detail::fetch(QStringLiteral("select * from `user`"));
}

std::shared_ptr<VQUser> VQUserDao::findByAccount(const QString& account)
{
    const auto users = vquserdao_detail::fetch(QStringLiteral("select * from `user` where `account`=? limit 1"), account);
    return users.isEmpty() ? nullptr : users.first();
}

std::shared_ptr<VQUser> VQUserDao::findById(std::int64_t _id)
{
    // The column holds the id as text: bind the same text.
    const auto users
        = vquserdao_detail::fetch(QStringLiteral("select * from `user` where `_id`=? limit 1"), QString::number(_id));
    return users.isEmpty() ? nullptr : users.first();
}
