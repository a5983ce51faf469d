#pragma once

class DBConnection;

// The start time of the next online-order poll, `product_order_request` (at most one row).
class VQProductOrderRequestDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQProductOrderRequestDao() = delete;
};
