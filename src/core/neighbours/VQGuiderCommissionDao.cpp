#include "core/neighbours/VQGuiderCommissionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"

bool VQGuiderCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQGuiderCommission`"));
}

// Registered at start: the wipe step that empties the table.
namespace vqguidercommissiondao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderCommissionDao, {"VQGuiderCommission"},
                                               &VQGuiderCommissionDao::deleteAllWithDB);
} // namespace vqguidercommissiondao_registration
