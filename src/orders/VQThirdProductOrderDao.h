#pragma once

class DBConnection;

// The partner chain's platform orders, `third_product_order`.
class VQThirdProductOrderDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQThirdProductOrderDao() = delete;
};
