#pragma once

#include <QString>

class DBConnection;

// The items of those selection rules, `shopping_card_product_selection_rule_item`.
class VQShoppingCardProductSelectionRuleItemDao {
public:
    // The cloud entity registered for a full download when the table is new.
    static inline const QString kSyncTableName = QStringLiteral("SyncShoppingCardProductSelectionRuleItem");

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQShoppingCardProductSelectionRuleItemDao() = delete;
};
