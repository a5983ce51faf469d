#include "members/VQShoppingCardProductSelectionRuleDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQShoppingCardProductSelectionRuleDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("shopping_card_product_selection_rule"), db))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `shopping_card_product_selection_rule` (    `id` TEXT PRIMARY KEY,"
        "    `uid` TEXT NOT NULL,    `userId` TEXT NOT NULL,    `shoppingCardRuleUid` TEXT NOT NULL,"
        "    `isIncludeAll` INTEGER NOT NULL    )"));
    return created;
}

namespace vqshoppingcardproductselectionruledao_registration {
const localschema::CreationRegistration tables("VQShoppingCardProductSelectionRuleDao", &VQShoppingCardProductSelectionRuleDao::createTableWithDB);
} // namespace vqshoppingcardproductselectionruledao_registration
