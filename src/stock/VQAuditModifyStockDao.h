#pragma once

class DBConnection;

// Pending sold-out estimate changes of the open estimate.
class VQAuditModifyStockDao {
public:
    // Creates the table when missing; answers whether that succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
