#include "core/neighbours/VQGuiderCommissionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/neighbours/VQGuiderCommission.h"

bool VQGuiderCommissionDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `VQGuiderCommission` ("
        "`_ID` TEXT PRIMARY KEY, `_uid` TEXT, `_itemUid` TEXT, `_guiderUid` TEXT,"
        " `_guiderName` TEXT, `_guiderJobNumber` TEXT, `_guiderType` TEXT,"
        " `_appendMode` INTEGER)"));
}

bool VQGuiderCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQGuiderCommission`"));
}

QList<std::shared_ptr<VQGuiderCommission>> VQGuiderCommissionDao::findByItemUid(std::int64_t itemUid, DBConnection& db)
{
    // A database made without the launch schema may lack the table.
    DBConnection::ExpectedFailures expected(db);
    return fetchEntity<VQGuiderCommission>(db, QStringLiteral("select * from `VQGuiderCommission` where `_itemUid` =?"),
                                           QString::number(itemUid));
}

// Registered at start: the creation of the table and the wipe step that empties it.
namespace vqguidercommissiondao_registration {
const localschema::CreationRegistration tables("VQGuiderCommissionDao", &VQGuiderCommissionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderCommissionDao, {"VQGuiderCommission"},
                                               &VQGuiderCommissionDao::deleteAllWithDB);
} // namespace vqguidercommissiondao_registration
