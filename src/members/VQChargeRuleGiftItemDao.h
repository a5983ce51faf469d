#pragma once

class DBConnection;

// The gifts of a recharge offer, `charge_rule_gift_item`.
class VQChargeRuleGiftItemDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQChargeRuleGiftItemDao() = delete;
};
