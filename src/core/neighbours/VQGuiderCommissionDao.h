#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Rows of `VQGuiderCommission` (the owning subsystem adds the rest).
class VQGuiderCommissionDao : public VQObject {
public:
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
