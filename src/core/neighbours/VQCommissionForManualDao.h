#pragma once

#include "core/database/VQObject.h"

class DBConnection;

// Rows of `VQCommissionForManual` (the owning subsystem adds the rest).
class VQCommissionForManualDao : public VQObject {
public:
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
