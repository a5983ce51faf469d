#pragma once

class DBConnection;

// Stored discard lines; created with the schema, emptied at log-off.
class VQDiscardInventoryDao {
public:
    // Creates the table when missing; answers whether that succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
