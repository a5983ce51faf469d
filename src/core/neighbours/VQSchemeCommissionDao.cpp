#include "core/neighbours/VQSchemeCommissionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"

bool VQSchemeCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQSchemeCommission`"));
}

// Registered at start: the wipe step that empties the table.
namespace vqschemecommissiondao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQSchemeCommissionDao, {"VQSchemeCommission"},
                                               &VQSchemeCommissionDao::deleteAllWithDB);
} // namespace vqschemecommissiondao_registration
