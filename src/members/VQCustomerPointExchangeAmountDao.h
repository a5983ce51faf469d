#pragma once

class DBConnection;

// The point exchange tiers, `customerpointexchangeamount`.
class VQCustomerPointExchangeAmountDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCustomerPointExchangeAmountDao() = delete;
};
