#pragma once

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class VQOrderExt;

// Table `OrderExt`: one row per order, the multiple of each of its combos
// (written by the promotion result, read by the kitchen slips).
class VQOrderExtDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every row, in its own database block.
    static QList<std::shared_ptr<VQOrderExt>> findAll();
    // The row of an order, in its own database block; none for uid 0 (without
    // a query) and for an order without a row.
    static std::shared_ptr<VQOrderExt> findByOrderUid(std::int64_t orderUid);
    // Inserts or replaces the order's row on the caller's connection; an
    // empty or absent map is stored as an empty blob.
    [[nodiscard]] static bool saveData(const VQOrderExt& ext, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
