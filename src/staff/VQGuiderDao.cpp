#include "staff/VQGuiderDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQGuiderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `guider` (`uid` TEXT PRIMARY KEY, `name` TEXT, `enabled` INTEGER DEFAULT 0)"));
    // Each fails quietly once its column is there; a new one marks the entity
    // for a full download.
    for (const char* column : {"jobNumber", "tel", "photoPath", "remarks", "passProductCommissionPercent",
                               "shoppingCardCommissionPercent", "limitGuideProduct"})
        (void)VQDBUpdateManager::alterTableWithSyncTableName(
            kSyncTableName, QStringLiteral("alter table `guider` add `%1` text").arg(QLatin1String(column)), db);
    return created;
}

std::shared_ptr<VQGuider> VQGuiderDao::findByUid(std::int64_t uid)
{
    if (uid == 0)
        return nullptr;
    return catalogqueries::first<VQGuider>(
        QStringLiteral("select * from `guider` where `uid` = ? and `enabled` = 1 limit 1"), QString::number(uid));
}

bool VQGuiderDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `guider`"));
}

namespace vqguiderdao_registration {
const localschema::CreationRegistration tables("VQGuiderDao", &VQGuiderDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderDao, {"guider"},
                                               &VQGuiderDao::deleteAllWithDB);
} // namespace vqguiderdao_registration
