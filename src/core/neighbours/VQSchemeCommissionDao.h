#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Rows of `VQSchemeCommission` (the owning subsystem adds the rest).
class VQSchemeCommissionDao : public VQObject {
public:
    // Creates the table when missing; whether it is there.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
