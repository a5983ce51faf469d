#include "passes/VQCustomerPassProductDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQCustomerPassProductDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(
        QStringLiteral("create table if not exists `customer_pass_product` (`uid` TEXT PRIMARY KEY, "
                       "`chargeUserId` TEXT DEFAULT 0, `customerUid` TEXT DEFAULT 0, `passProductUid` TEXT DEFAULT 0, "
                       "`availableTimes` INTEGER DEFAULT 0)"));
    // Each fails quietly once its column is there (every later start).
    for (const char* sql : {
             "alter table `customer_pass_product` add `expireDate` TEXT DEFAULT 0",
             "alter table `customer_pass_product` add `validStartTime` TEXT DEFAULT 0",
             "alter table `customer_pass_product` add `passProductType` TEXT DEFAULT 0",
             "alter table `customer_pass_product` add `promotionRuleUserId` TEXT DEFAULT 0",
             "alter table `customer_pass_product` add `promotionRuleUid` TEXT DEFAULT 0",
         })
        (void)VQDBUpdateManager::alterTableWithSQL(QString::fromLatin1(sql), db);
    return created;
}

bool VQCustomerPassProductDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `customer_pass_product`"));
}

namespace vqcustomerpassproductdao_registration {
const localschema::CreationRegistration tables(
    "VQCustomerPassProductDao", &VQCustomerPassProductDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQCustomerPassProductDao, {"customer_pass_product"}, &VQCustomerPassProductDao::deleteAllWithDB);
} // namespace vqcustomerpassproductdao_registration
