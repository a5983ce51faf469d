#include "members/VQChargeRuleCustomerCategoryDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQChargeRuleCustomerCategoryDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("charge_rule_customer_category"), db))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `charge_rule_customer_category` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `ruleUserId` TEXT DEFAULT 0,    `ruleUid` TEXT DEFAULT 0,"
        "    `customerCategoryUid` TEXT DEFAULT 0    )"));
    return created;
}

namespace vqchargerulecustomercategorydao_registration {
const localschema::CreationRegistration tables("VQChargeRuleCustomerCategoryDao", &VQChargeRuleCustomerCategoryDao::createTableWithDB);
} // namespace vqchargerulecustomercategorydao_registration
