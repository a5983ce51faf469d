#pragma once

#include <QString>

// Table-card (plate) numbers proposed when the cashier types none: from the
// daily order number, or from a counter per calendar day in the option table
// ("<yyyy-MM-dd>_table_no_key"), which the pay screen advances after each paid
// sale. The key uses the calendar year, so the counter of every new day,
// New Year's week included, starts at 1.
class VQTabletNOManager {
public:
    // From the daily order number: its four-digit suffix when
    // `DefaultTabletNOIsTailSN` is on (the default), else the number.
    static QString tabletNO();
    // For the pay screen: the counter folded into the range when the range is
    // on; else its suffix form when `DefaultTabletNOIsTailSN` is on; else the
    // counter.
    static QString cashierTabletNO();
    // Today's counter; 1 when missing, 0 or negative.
    static int returnTodayTableNo();
    static void todayTableNoPlus();
    static void resetTableNo();
    static QString returnTableKey();
};
