#pragma once

#include <QString>

class DBConnection;

// The product selection rules of the shopping card rules, `shopping_card_product_selection_rule`.
class VQShoppingCardProductSelectionRuleDao {
public:
    // The cloud entity registered for a full download when the table is new.
    static inline const QString kSyncTableName = QStringLiteral("SyncShoppingCardProductSelectionRule");

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQShoppingCardProductSelectionRuleDao() = delete;
};
