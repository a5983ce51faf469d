#include "core/neighbours/VQCommissionForManualDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"

bool VQCommissionForManualDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQCommissionForManual`"));
}

// Registered at start: the wipe step that empties the table.
namespace vqcommissionformanualdao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQCommissionForManualDao, {"VQCommissionForManual"},
                                               &VQCommissionForManualDao::deleteAllWithDB);
} // namespace vqcommissionformanualdao_registration
