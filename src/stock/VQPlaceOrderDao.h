#pragma once

class DBConnection;

// The old goods orders; created with the schema, emptied at log-off.
class VQPlaceOrderDao {
public:
    // Creates the table when missing, then adds the later column (which fails
    // harmlessly once it is there); answers whether the create statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The later column; fails, changing nothing, on a table that has it.
    static bool alterTableWithIsSent(DBConnection& db);
};
