#include "passes/VQExpensePassProductRecordDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQExpensePassProductRecordDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `expense_pass_product_record` (`rid` INTEGER PRIMARY KEY AUTOINCREMENT, "
        "`cashierUid` TEXT DEFAULT 0, `times` INTEGER DEFAULT 0, `unitPrice` TEXT DEFAULT 0, "
        "`totalAmount` TEXT DEFAULT 0, `passProductUid` TEXT DEFAULT 0)"));
    return created;
}

bool VQExpensePassProductRecordDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `expense_pass_product_record`"));
}

namespace vqexpensepassproductrecorddao_registration {
const localschema::CreationRegistration tables(
    "VQExpensePassProductRecordDao", &VQExpensePassProductRecordDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQExpensePassProductRecordDao,
    {"expense_pass_product_record"}, &VQExpensePassProductRecordDao::deleteAllWithDB);
} // namespace vqexpensepassproductrecorddao_registration
