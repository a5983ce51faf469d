#pragma once

#include "core/VQObject.h"

#include <QString>

class DBConnection;

// The device's own options: rows of the table `option` (text key, text value),
// with one process-wide cache. Reads cost a map lookup once the cache is
// loaded. "1" means on, everything else off.
class VQOptionDao : public VQObject {
public:
    static bool createTableWithDB(DBConnection& db);

    // The value, or a null text when the key has none. A cold cache is loaded
    // through the database queue, or with the connection in hand when called
    // from inside a database block.
    static QString optionValueForKey(const QString& key);
    // Writes through the database queue; a null value writes NULL and removes
    // the key from the cache. The cache takes the new value only when the row
    // was written.
    static bool setOptionValue(const QString& value, const QString& key);
    // The same on the caller's connection, inside the caller's database block.
    static bool setOptionValue(const QString& value, const QString& key, DBConnection& db);
    // Whether the option is exactly "1"; an absent option answers `defaultYes`.
    static bool statusForKey(const QString& key, bool defaultYes);
    static void reloadCacheWithDB(DBConnection& db);
    // Empties the table and drops the cache.
    static bool removeAllOptionWithDB(DBConnection& db);

    static bool isDisplaySecondProductType();
    static bool isCookHousePrint();

    // Tests: drops the cache, as after a restart.
    static void resetForTesting();
};
