#pragma once

class DBConnection;

// The card uses booked by paid orders during a shift (`expense_pass_product_record`).
class VQExpensePassProductRecordDao {
public:
    // Creates the table when missing; whether the create
    // statement ran.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQExpensePassProductRecordDao() = delete;
};
