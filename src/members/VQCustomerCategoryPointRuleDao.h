#pragma once

class DBConnection;

// Point multiples per member category, `customercategorypointrule`.
class VQCustomerCategoryPointRuleDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCustomerCategoryPointRuleDao() = delete;
};
