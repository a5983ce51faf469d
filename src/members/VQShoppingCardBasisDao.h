#pragma once

#include <QString>

class DBConnection;

// The product categories a shopping card rule may pay for, `shopping_card_basis`.
class VQShoppingCardBasisDao {
public:
    // The cloud entity whose table this is; a later column is registered under it.
    static inline const QString kSyncTableName = QStringLiteral("SyncShoppingCardBasis");

    // Creates the table when missing, then adds its later columns; whether the create statement
    // ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithShoppingCardRuleUserId(DBConnection& db);

    VQShoppingCardBasisDao() = delete;
};
