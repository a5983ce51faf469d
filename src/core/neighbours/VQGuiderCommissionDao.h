#pragma once

#include "core/database/VQObject.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class VQGuiderCommission;

// Rows of `VQGuiderCommission` (the owning subsystem adds the rest).
class VQGuiderCommissionDao : public VQObject {
public:
    // Creates the table when missing; whether it is there.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    // The commissions stored for one sale line, on the caller's connection;
    // empty when there are none or the table does not exist yet.
    static QList<std::shared_ptr<VQGuiderCommission>> findByItemUid(std::int64_t itemUid, DBConnection& db);
};
