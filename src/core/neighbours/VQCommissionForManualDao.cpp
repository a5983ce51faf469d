#include "core/neighbours/VQCommissionForManualDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQCommissionForManualDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `VQCommissionForManual` ("
        "`_ID` TEXT PRIMARY KEY, `_uid` TEXT, `_schemeCommissionUid` TEXT,"
        " `_commissionRuleSourceType` TEXT, `_performancePercent` TEXT,"
        " `_performanceAmount` TEXT, `_commionPercent` TEXT, `_commionAmount` TEXT)"));
}

bool VQCommissionForManualDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQCommissionForManual`"));
}

// Registered at start: the creation of the table and the wipe step that empties it.
namespace vqcommissionformanualdao_registration {
const localschema::CreationRegistration tables("VQCommissionForManualDao", &VQCommissionForManualDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCommissionForManualDao, {"VQCommissionForManual"},
                                               &VQCommissionForManualDao::deleteAllWithDB);
} // namespace vqcommissionformanualdao_registration
