#pragma once

class DBConnection;

// Members' cards (`customer_pass_product`), written by the data synchronisation. Its later
// columns are plain additions: a new one does not make the table download again.
class VQCustomerPassProductDao {
public:
    // Creates the table when missing, then adds its later columns; whether the create
    // statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQCustomerPassProductDao() = delete;
};
