#pragma once

class DBConnection;

// The pass products sold on this device during a shift (`buy_pass_product_record`).
class VQBuyPassProductRecordDao {
public:
    // Creates the table when missing; whether the create
    // statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQBuyPassProductRecordDao() = delete;
};
