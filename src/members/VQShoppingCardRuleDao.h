#pragma once

#include "members/VQShoppingCardRule.h"

#include <memory>

class DBConnection;

// The local shopping card rules, `shopping_card_rule` (entity "SyncShoppingCardRule").
class VQShoppingCardRuleDao {
public:
    // The table, then its three later columns (whose results do not count).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Each adds one column and, when it is new, marks the entity for a full download.
    static bool alterTableWithUserId(DBConnection& db);
    static bool alterTableWithAllowSell(DBConnection& db);
    static bool alterTableWithShoppingCardProductSelectionRuleUid(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    // The enabled rule of that uid, or nullptr.
    static std::shared_ptr<VQShoppingCardRule> findByUid(std::int64_t uid);
};
