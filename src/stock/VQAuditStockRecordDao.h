#pragma once

class DBConnection;

// The lines of the last sold-out estimate sent with the stock-count request.
class VQAuditStockRecordDao {
public:
    // Creates the table when missing, then adds the later column (which fails
    // harmlessly once it is there); answers whether the create statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The later column; fails, changing nothing, on a table that has it.
    static bool alterTableWithProductUnitUid(DBConnection& db);
};
