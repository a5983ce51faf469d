#pragma once

#include <cstdint>

class DBConnection;
class VQAuditStockRecord;

// The lines of the last sold-out estimate sent with the stock-count request.
class VQAuditStockRecordDao {
public:
    // Creates the table when missing, then adds the later column (which fails
    // harmlessly once it is there); answers whether the create statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The later column; fails, changing nothing, on a table that has it.
    static bool alterTableWithProductUnitUid(DBConnection& db);

    // On the caller's connection (inside its transaction); whether the
    // statement succeeded.
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    // Updates the row of the record's product, or inserts one.
    [[nodiscard]] static bool saveData(const VQAuditStockRecord& record, DBConnection& db);
    [[nodiscard]] static bool deleteFromProductUid(std::int64_t productUid, DBConnection& db);
};
