#include "members/VQShoppingCardProductSelectionRuleItemDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQShoppingCardProductSelectionRuleItemDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("shopping_card_product_selection_rule_item"), db))
        VQDBUpdateManager::setTableName(kSyncTableName, true);
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `shopping_card_product_selection_rule_item` (    `id` TEXT PRIMARY KEY,"
        "    `uid` TEXT NOT NULL,    `userId` TEXT NOT NULL,    `productSelectionRuleUid` TEXT NOT NULL,"
        "    `entityType` TEXT NOT NULL,    `entityKey` TEXT NOT NULL,"
        "    `includeType` INTEGER NOT NULL    )"));
    return created;
}

namespace vqshoppingcardproductselectionruleitemdao_registration {
const localschema::CreationRegistration tables("VQShoppingCardProductSelectionRuleItemDao", &VQShoppingCardProductSelectionRuleItemDao::createTableWithDB);
} // namespace vqshoppingcardproductselectionruleitemdao_registration
