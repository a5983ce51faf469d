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
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `pass_product` (`uid` TEXT PRIMARY KEY, `description` TEXT, `productUid` TEXT, "
        "`times` INTEGER, `price` TEXT, `enable` INTEGER DEFAULT 1, `timeLimitType` INTEGER, `limitBeginDateTime` "
        "TEXT, "
        "`limitEndDateTime` TEXT, `durationInDays` INTEGER, `timeLimitable` INTEGER, `usageLimitType` INTEGER, "
        "`usageLimitTimes` INTEGER, `passProductType` INTEGER, `promotionRuleUserId` TEXT, `promotionRuleUid` TEXT)"));
    // Each fails quietly once its column is there.
    for (const char* sql : {"alter table `pass_product` add `showInRShop` TEXT DEFAULT NULL",
             "alter table `pass_product` add `showInEShop` TEXT DEFAULT NULL"})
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

namespace vqpassproductdao_registration {
const localschema::CreationRegistration tables("VQPassProductDao", &VQPassProductDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPassProductDao, {"pass_product"});
} // namespace vqpassproductdao_registration
