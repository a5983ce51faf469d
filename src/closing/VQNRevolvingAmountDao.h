#pragma once

#include "platform/decimal/Decimal.h"

#include <cstdint>
#include <memory>

class DBConnection;

// The float amount (petty cash) a cashier counted into the drawer at login.
struct VQNRevolvingAmount {
    std::int64_t cashierUid = 0;
    platform::Decimal amount;
};

// The table `revolving_amount`: one row per cashier.
class VQNRevolvingAmountDao {
public:
    static bool createTableWithDB(DBConnection& db);
    // Replaces the cashier's amount, or inserts the cashier's row.
    static bool saveData(const VQNRevolvingAmount& data, std::int64_t cashierUid, DBConnection& db);
    // The cashier's amount, or none; runs on the database queue.
    static std::shared_ptr<VQNRevolvingAmount> findByCashierUid(std::int64_t cashierUid);
    static bool deleteAllWithDB(DBConnection& db);

    VQNRevolvingAmountDao() = delete;
};
