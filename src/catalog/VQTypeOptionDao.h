#pragma once

#include "catalog/VQTypeOption.h"

#include <QJsonObject>

#include <cstdint>
#include <memory>

class DBConnection;

// The per-category settings table `type_option`, filled by the data
// synchronisation. Finders open their own database block; the operations
// that take a connection run inside the caller's.
class VQTypeOptionDao {
public:
    // Creates the table and adds `hideFromClient` (entity
    // "SyncCategoryOption"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // The rows this device shows (`hideFromClient` 0), by display order.
    static VQTypeOption::List findAll();
    // The rows this device hides, by display order.
    static VQTypeOption::List findHideAll();
    // The category's row, or nullptr.
    static std::shared_ptr<VQTypeOption> findWithTypeUid(std::int64_t categoryUid);

    // Upsert of a pushed category option: the uid and name come from its
    // `sdkCategory`; `discount` is always "100" and `hideFromClient` is left
    // as the table download wrote it.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    // Empties the table; the category notice (21) follows once the caller's
    // transaction has ended.
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
