#pragma once

class DBConnection;

// The corrections of received stock-flow lines confirmed on the device,
// `stock_flow_modify`.
class VQStockFlowModifyDao {
public:
    // The table, then the gift quantity column (no download is marked; the
    // result of the addition does not count).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithActualGiftQuantity(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);

    VQStockFlowModifyDao() = delete;
};
