#pragma once

class DBConnection;

// The products listed inside a multi-service card (`pass_product_item`), written by the data
// synchronisation; nothing reads them back.
class VQPassProductItemDao {
public:
    // Creates the table when missing; whether the create
    // statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQPassProductItemDao() = delete;
};
