#pragma once

class DBConnection;

// The label fields the cashier chose for purchase labels (the table is named after its record).
class VQPurchasingLabelOptionDao {
public:
    // Creates the table when missing; answers whether that succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
