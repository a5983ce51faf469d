#pragma once

class DBConnection;

// Pending stock changes of the open stock count (the table is named after its record).
class VQModifyStockDao {
public:
    // Creates the table when missing; answers whether that succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
