#include "account/VQUserDao.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDBUpdateManager.h"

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
