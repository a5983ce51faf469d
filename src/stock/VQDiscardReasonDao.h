#pragma once

#include "stock/VQDiscardReason.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `discard_reason`. The forms without a connection open their
// own database block.
class VQDiscardReasonDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The enabled reasons, in table order.
    static QList<std::shared_ptr<VQDiscardReason>> findAll();
    // The reason of that uid when it is enabled, else nullptr.
    static std::shared_ptr<VQDiscardReason> findByUid(std::int64_t uid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
