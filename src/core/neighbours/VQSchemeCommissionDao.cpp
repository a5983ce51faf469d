#include "core/neighbours/VQSchemeCommissionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQSchemeCommissionDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `VQSchemeCommission` ("
        "`_ID` TEXT PRIMARY KEY, `_uid` TEXT, `_guiderCommissionUid` TEXT,"
        " `_guiderType` TEXT, `_commissionRuleSourceType` TEXT)"));
}

bool VQSchemeCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQSchemeCommission`"));
}

// Registered at start: the creation of the table and the wipe step that empties it.
namespace vqschemecommissiondao_registration {
const localschema::CreationRegistration tables("VQSchemeCommissionDao", &VQSchemeCommissionDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQSchemeCommissionDao, {"VQSchemeCommission"},
                                               &VQSchemeCommissionDao::deleteAllWithDB);
} // namespace vqschemecommissiondao_registration
