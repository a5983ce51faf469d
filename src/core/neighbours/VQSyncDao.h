#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Local sync records (the owning subsystem adds the rest).
class VQSyncDao : public VQObject {
public:
    // Deletes stock-transfer sync records (types 12, 13, 14) older than 30 days.
    [[nodiscard]] static bool deleteAllocationByBeforeOneMonth(DBConnection& db);
};
