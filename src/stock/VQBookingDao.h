#pragma once

class DBConnection;

// Goods orders and their lines.
class VQBookingDao {
public:
    // Creates the order table when missing and, when that succeeds, the line
    // table; answers whether the order table's statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
};
