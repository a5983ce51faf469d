#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Rows of `VQSchemeCommission` (the owning subsystem adds the rest).
class VQSchemeCommissionDao : public VQObject {
public:
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
