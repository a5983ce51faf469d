#pragma once

class DBConnection;

// The member tag groups, `customer_tag_group`.
class VQCustomerTagGroupDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQCustomerTagGroupDao() = delete;
};
