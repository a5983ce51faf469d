#include "account/VQNCashierExtDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

bool VQNCashierExtDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `cashier_ext` (    `id` TEXT PRIMARY KEY,    `cashierUid` TEXT NOT NULL,    "
        "`lowestDiscount` TEXT DEFAULT NULL,    `employeeRoleUid` TEXT DEFAULT NULL    )"));
    (void)alterTableWithLowestDiscountPrice(db);
    return created;
}

bool VQNCashierExtDao::alterTableWithLowestDiscountPrice(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `cashier_ext` add `lowestDiscountPrice` TEXT DEFAULT NULL"), db);
}

QList<std::shared_ptr<VQNCashierExt>> VQNCashierExtDao::findAll()
{
    QList<std::shared_ptr<VQNCashierExt>> all;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { all = fetchEntity<VQNCashierExt>(db, QStringLiteral("select * from `cashier_ext`")); });
    return all;
}

std::shared_ptr<VQNCashierExt> VQNCashierExtDao::findByCashierUid(std::int64_t cashierUid)
{
    std::shared_ptr<VQNCashierExt> found;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQNCashierExt>(
            db, QStringLiteral("select * from `cashier_ext` where `cashierUid`=? limit 1"), QString::number(cashierUid));
        if (!rows.isEmpty())
            found = rows.first();
    });
    return found;
}

bool VQNCashierExtDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `cashier_ext`"));
}

namespace vqncashierextdao_registration {
const localschema::CreationRegistration tables("VQNCashierExtDao", &VQNCashierExtDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQNCashierExtDao, {"cashier_ext"},
                                               &VQNCashierExtDao::deleteAllWithDB);
} // namespace vqncashierextdao_registration
