#pragma once

#include "staff/VQGuider.h"

#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `guider`, filled by the data synchronisation.
class VQGuiderDao {
public:
    static inline const QString kSyncTableName = QStringLiteral("SyncGuider");

    // The table, then its seven later columns (whose results do not count).
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The enabled guider with that uid; none for uid 0, without a query.
    // Opens its own database access: not from inside another one.
    static std::shared_ptr<VQGuider> findByUid(std::int64_t uid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
