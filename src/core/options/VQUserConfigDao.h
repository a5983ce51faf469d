#pragma once

#include "core/database/VQObject.h"

#include <cstdint>
#include <memory>

class DBConnection;
class VQUserConfig;

// Access to `user_config`, the cloud configuration values that data
// synchronisation downloads. Synchronisation creates the table with
// createTableWithDB() in its table-creation transaction and fills it; the rest
// of the system reads it through VQUserConfigAssist, which caches.
class VQUserConfigDao : public VQObject {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The row of the type, read in a database block of its own (with the
    // connection in hand when called from inside one); nullptr when there is
    // none or the query failed. `failed`, when given, tells the two apart.
    static std::shared_ptr<VQUserConfig> findByConfigTypeNumber(std::int64_t configTypeNumber,
                                                                bool* failed = nullptr);
    // The first row of the type on the caller's connection, or nullptr.
    static std::shared_ptr<VQUserConfig> findByConfigTypeNumber(std::int64_t configTypeNumber, DBConnection& db,
                                                                bool* failed = nullptr);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
