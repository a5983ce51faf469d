#include "passes/VQBuyPassProductRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQBuyPassProductRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `buy_pass_product_record` (`rid` INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "`cashierUid` TEXT DEFAULT 0, `payment` TEXT DEFAULT 0, `amount` TEXT DEFAULT 0, "
                       "`passProductUid` TEXT DEFAULT 0)"));
    return created;
}

bool VQBuyPassProductRecordDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `buy_pass_product_record`"));
}

namespace vqbuypassproductrecorddao_registration {
const localschema::CreationRegistration tables(
    "VQBuyPassProductRecordDao", &VQBuyPassProductRecordDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQBuyPassProductRecordDao,
    {"buy_pass_product_record"}, &VQBuyPassProductRecordDao::deleteAllWithDB);
} // namespace vqbuypassproductrecorddao_registration
