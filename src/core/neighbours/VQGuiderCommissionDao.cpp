#include "core/neighbours/VQGuiderCommissionDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/neighbours/VQGuiderCommission.h"

bool VQGuiderCommissionDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQGuiderCommission`"));
}

QList<std::shared_ptr<VQGuiderCommission>> VQGuiderCommissionDao::findByItemUid(std::int64_t itemUid, DBConnection& db)
{
    // The table comes with the beauty edition's first download.
    DBConnection::ExpectedFailures expected(db);
    return fetchEntity<VQGuiderCommission>(db, QStringLiteral("select * from `VQGuiderCommission` where `_itemUid` =?"),
                                           QString::number(itemUid));
}

// Registered at start: the wipe step that empties the table.
namespace vqguidercommissiondao_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQGuiderCommissionDao, {"VQGuiderCommission"},
                                               &VQGuiderCommissionDao::deleteAllWithDB);
} // namespace vqguidercommissiondao_registration
