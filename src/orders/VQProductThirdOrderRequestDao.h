#pragma once

class DBConnection;

// The start time of the next partner poll, `product_third_order_request` (at most one row).
class VQProductThirdOrderRequestDao {
public:
    // Creates the table when missing; whether the create statement ran.
    static bool createTableWithDB(DBConnection& db);

    VQProductThirdOrderRequestDao() = delete;
};
