#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class DBConnection;

// The keyword search's memory: the searched columns of `product` (barcode,
// name, pinyin, SKU) with each row's id and whether it is live, so that a
// typed keyword is matched without reading every row of the table. It answers
// exactly what the LIKE comparison "%keyword%" answers (ASCII letters without
// regard to case), and only for keywords without wildcards.
//
// Freshness: triggers on `product` count every insertion, deletion and change
// of a searched column or of `enabled` in a one-row table whose count starts
// at a random value; the memory is read again whenever that count differs
// from the one it was built at, whoever wrote the table (the sync download
// writes it directly). Stock writes do not touch the count.
namespace productkeywordindex {

// The count table and its triggers; run by the product table's create step.
void createWithDB(DBConnection& db);

// The row ids, ascending, of the rows whose barcode, name or pinyin (and SKU
// when `withSku`) contain the keyword, live rows only when `enabledOnly`.
// Nothing when the index cannot answer: the keyword holds "%" or "_", or the
// table could not be read; the caller then asks the table itself.
std::optional<std::vector<std::int64_t>> match(
    DBConnection& db, const QString& keyword, bool enabledOnly, bool withSku);

// Bulk writes of `product` (the sync download's refill), inside the caller's
// transaction: counting every row costs more than the row itself, so the
// triggers go for the writes and come back after them with the count moved on
// once. A rollback brings the triggers back by itself.
void suspendCountingWithDB(DBConnection& db);
void resumeCountingWithDB(DBConnection& db);

// Empties the count table (the data wipe); the next search starts it again.
bool deleteAllWithDB(DBConnection& db);

// Tests and benchmarks: forget the memory.
void reset();

} // namespace productkeywordindex
