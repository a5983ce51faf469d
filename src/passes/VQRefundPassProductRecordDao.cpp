#include "passes/VQRefundPassProductRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQRefundPassProductRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `VQRefundPassProductRecord` (`_ID` TEXT PRIMARY KEY, "
                       "`_delCashierUid` TEXT, `_customerUid` TEXT, `_customerPassProductUidList` TEXT, "
                       "`_refundAmount` TEXT, `_delDate` TEXT)"));
    return created;
}

bool VQRefundPassProductRecordDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `VQRefundPassProductRecord`"));
}

namespace vqrefundpassproductrecorddao_registration {
const localschema::CreationRegistration tables(
    "VQRefundPassProductRecordDao", &VQRefundPassProductRecordDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQRefundPassProductRecordDao,
    {"VQRefundPassProductRecord"}, &VQRefundPassProductRecordDao::deleteAllWithDB);
} // namespace vqrefundpassproductrecorddao_registration
