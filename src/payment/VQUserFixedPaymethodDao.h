#pragma once

class DBConnection;

// The built-in pay methods as configured for the store, `userfixedpaymethod`.
class VQUserFixedPaymethodDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQUserFixedPaymethodDao() = delete;
};
