#include "members/VQCustomerTagDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

std::shared_ptr<VQCustomerTag> VQCustomerTagDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQCustomerTag> tag;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQCustomerTag>(db, QStringLiteral("select * from `customer_tag` where `uid`=? limit 1"),
                                                     QString::number(uid));
        if (!rows.isEmpty())
            tag = rows.first();
    });
    return tag;
}

bool VQCustomerTagDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `customer_tag` (    `uid` TEXT PRIMARY KEY,    `name` TEXT,"
                       "    `orderIndex` INTEGER DEFAULT 0    )"));
    (void)alterTableWithGroupUid(db);
    return created;
}

bool VQCustomerTagDao::alterTableWithGroupUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        QStringLiteral("SyncCustomerTag"),
        QStringLiteral("alter table `customer_tag` add `groupUid` TEXT NOT NULL DEFAULT '0'"), db);
}

bool VQCustomerTagDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `customer_tag`"));
}

namespace vqcustomertagdao_registration {
const localschema::CreationRegistration tables("VQCustomerTagDao", &VQCustomerTagDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCustomerTagDao, {"customer_tag"},
                                               &VQCustomerTagDao::deleteAllWithDB);
} // namespace vqcustomertagdao_registration
