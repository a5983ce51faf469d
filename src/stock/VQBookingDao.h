#pragma once

class DBConnection;
class VQBooking;
class VQBookingItem;

// Goods orders and their lines.
class VQBookingDao {
public:
    // Creates the order table when missing and, when that succeeds, the line
    // table; answers whether the order table's statement succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Writes the order row (insert or update by uid) and then each of its
    // lines; answers whether the order row was written. Lines no longer in
    // the order keep their rows.
    [[nodiscard]] static bool saveData(const VQBooking& booking, DBConnection& db);
    [[nodiscard]] static bool saveBookingItemData(const VQBookingItem& item, DBConnection& db);
};
