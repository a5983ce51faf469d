#pragma once

#include "members/VQCustomerTag.h"

#include <memory>

class DBConnection;

// The local member tags, `customer_tag` (entity "SyncCustomerTag").
class VQCustomerTagDao {
public:
    // The table, then the group column (whose result does not count).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Adds `groupUid`; when it is new, marks the entity for a full download.
    static bool alterTableWithGroupUid(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    // The tag of that uid, or nullptr.
    static std::shared_ptr<VQCustomerTag> findByUid(std::int64_t uid);
};
