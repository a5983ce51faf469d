#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Rows of `VQCommissionForManual` (the owning subsystem adds the rest).
class VQCommissionForManualDao : public VQObject {
public:
    // Creates the table when missing; whether it is there.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
