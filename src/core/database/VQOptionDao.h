#pragma once

#include "core/database/VQObject.h"

#include <QString>

class DBConnection;

// The device's own options: rows of the table `option` (text key, text value),
// with one process-wide cache. Reads cost a map lookup once the cache is
// loaded. "1" means on, everything else off.
class VQOptionDao : public VQObject {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // The value, or a null text when the key has none. A cold cache is loaded
    // through the database queue, or with the connection in hand when called
    // from inside a database block. While the table cannot be read (locked,
    // damaged) every key reads as null and the cache stays cold, so the next
    // read tries again: a failed read is never kept as an empty table.
    static QString optionValueForKey(const QString& key);
    // Loads a cold cache; answers whether the options are known (read now or
    // before). A table not created yet counts as known and empty.
    [[nodiscard]] static bool loadCache();
    // Writes through the database queue; a null value writes NULL and removes
    // the key from the cache. The cache takes the new value only when the row
    // was written. Answers whether it was written.
    [[nodiscard]] static bool setOptionValue(const QString& value, const QString& key);
    // The same on the caller's connection, inside the caller's database block.
    [[nodiscard]] static bool setOptionValue(const QString& value, const QString& key, DBConnection& db);
    // Whether the option is exactly "1"; an absent option answers `defaultYes`.
    static bool statusForKey(const QString& key, bool defaultYes);
    // Reads the table again; when it cannot be read the cache goes cold.
    static void reloadCacheWithDB(DBConnection& db);
    // Empties the table and drops the cache.
    [[nodiscard]] static bool removeAllOptionWithDB(DBConnection& db);

    static bool isDisplaySecondProductType();
    static bool isCookHousePrint();

    // Tests: drops the cache, as after a restart.
    static void resetForTesting();
};
