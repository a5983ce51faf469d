#pragma once

#include <QString>

class DBConnection;

// The member categories a recharge offer is for, `charge_rule_customer_category`.
class VQChargeRuleCustomerCategoryDao {
public:
    // The cloud entity registered for a full download when the table is new.
    static inline const QString kSyncTableName = QStringLiteral("SyncChargeRuleCustomerCategory");

    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQChargeRuleCustomerCategoryDao() = delete;
};
