#include "core/options/VQUserConfigDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQUserConfig.h"

bool VQUserConfigDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("create table if not exists `user_config` (    "
                                           "`rid` INTEGER PRIMARY KEY AUTOINCREMENT,    "
                                           "`configTypeNumber` INTEGER,    "
                                           "`configValue` TEXT    )"));
}

std::shared_ptr<VQUserConfig> VQUserConfigDao::findByConfigTypeNumber(std::int64_t configTypeNumber, bool* failed)
{
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        return findByConfigTypeNumber(configTypeNumber, *db, failed);
    std::shared_ptr<VQUserConfig> row;
    bool readFailed = true; // stays so when the block cannot run
    VQDatabase::inDatabase([&](DBConnection& db) { row = findByConfigTypeNumber(configTypeNumber, db, &readFailed); });
    if (failed)
        *failed = readFailed;
    return row;
}

std::shared_ptr<VQUserConfig> VQUserConfigDao::findByConfigTypeNumber(std::int64_t configTypeNumber,
                                                                      DBConnection& db, bool* failed)
{
    const auto rows = fetchEntity<VQUserConfig>(
        db, QStringLiteral("select * from `user_config` where `configTypeNumber`=? limit 1"), configTypeNumber);
    if (failed)
        *failed = rows.failed;
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQUserConfigDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `user_config`"));
}

// Registered at start: the table creation that data synchronisation runs and
// the wipe step that empties the table.
namespace vquserconfigdao_registration {
const localschema::CreationRegistration tables("VQUserConfigDao", &VQUserConfigDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQUserConfigDao, {"user_config"},
                                               &VQUserConfigDao::deleteAllWithDB);
} // namespace vquserconfigdao_registration
