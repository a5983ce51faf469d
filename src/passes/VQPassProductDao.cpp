#include "passes/VQPassProductDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQPassProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `pass_product` (`uid` TEXT PRIMARY KEY, `description` TEXT, "
                       "`productUid` TEXT DEFAULT 0, `times` INTEGER DEFAULT 0, `price` TEXT DEFAULT 0, "
                       "`enable` INTEGER DEFAULT 0)"));
    // Each new column makes the table download again in full; each fails
    // quietly once its column is there.
    for (const char* sql : {
             "alter table `pass_product` add `timeLimitType` INTEGER DEFAULT 0",
             "alter table `pass_product` add `limitEndDateTime` TEXT DEFAULT 0",
             "alter table `pass_product` add `limitBeginDateTime` TEXT DEFAULT 0",
             "alter table `pass_product` add `durationInDays` INTEGER DEFAULT 0",
             "alter table `pass_product` add `timeLimitable` TEXT",
             "alter table `pass_product` add `usageLimitType` INTEGER DEFAULT 0",
             "alter table `pass_product` add `usageLimitTimes` INTEGER DEFAULT 0",
             "alter table `pass_product` add `passProductType` TEXT DEFAULT 0",
             "alter table `pass_product` add `promotionRuleUserId` TEXT DEFAULT 0",
             "alter table `pass_product` add `promotionRuleUid` TEXT DEFAULT 0",
             "alter table `pass_product` add `showInRShop` TEXT DEFAULT 1",
             "alter table `pass_product` add `showInEShop` TEXT DEFAULT 1",
         })
        (void)VQDBUpdateManager::alterTableWithSyncTableName(
            QStringLiteral("SyncPassProduct"), QString::fromLatin1(sql), db);
    return created;
}

QList<std::shared_ptr<VQPassProduct>> VQPassProductDao::findAllShowInRShop()
{
    QList<std::shared_ptr<VQPassProduct>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQPassProduct>(db,
            QStringLiteral("select * from `pass_product` where (`showInRShop`=? or `showInRShop`=?)"),
            QStringLiteral("1"), QStringLiteral(""));
    });
    return rows;
}

std::shared_ptr<VQPassProduct> VQPassProductDao::findByPassProductUid(std::int64_t uid)
{
    QList<std::shared_ptr<VQPassProduct>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQPassProduct>(
            db, QStringLiteral("select * from `pass_product` where `uid`=? limit 1"), QString::number(uid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQPassProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `pass_product`"));
}

namespace vqpassproductdao_registration {
const localschema::CreationRegistration tables("VQPassProductDao", &VQPassProductDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQPassProductDao, {"pass_product"}, &VQPassProductDao::deleteAllWithDB);
} // namespace vqpassproductdao_registration
