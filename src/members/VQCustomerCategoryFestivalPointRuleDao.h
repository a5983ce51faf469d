#pragma once

class DBConnection;

// Festival point multiples per member category, `customercategoryfestivalpointrule`.
class VQCustomerCategoryFestivalPointRuleDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCustomerCategoryFestivalPointRuleDao() = delete;
};
