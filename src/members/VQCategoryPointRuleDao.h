#pragma once

class DBConnection;

// Point rules per product category, `categorypointrule`.
class VQCategoryPointRuleDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCategoryPointRuleDao() = delete;
};
