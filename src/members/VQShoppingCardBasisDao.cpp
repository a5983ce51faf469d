#include "members/VQShoppingCardBasisDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQShoppingCardBasisDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `shopping_card_basis` (    `uid` TEXT PRIMARY KEY,"
        "    `shoppingCardRuleUid` TEXT DEFAULT 0,    `categoryUid` TEXT DEFAULT 0    )"));
    (void)alterTableWithShoppingCardRuleUserId(db);
    return created;
}

bool VQShoppingCardBasisDao::alterTableWithShoppingCardRuleUserId(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `shopping_card_basis` add `shoppingCardRuleUserId` text DEFAULT NULL"), db);
}

namespace vqshoppingcardbasisdao_registration {
const localschema::CreationRegistration tables("VQShoppingCardBasisDao", &VQShoppingCardBasisDao::createTableWithDB);
} // namespace vqshoppingcardbasisdao_registration
