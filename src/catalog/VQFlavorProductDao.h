#pragma once

#include "catalog/VQFlavorProductModel.h"

#include <cstdint>
#include <optional>

class DBConnection;

// The flavour-product table `flavor_product`: attributes that stand for a
// product of their own.
class VQFlavorProductDao {
public:
    // Creates the table; a table made now is marked for a full download
    // (entity "SyncFlavorProduct"). Whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The flavour row of an attribute, or none.
    static std::optional<VQFlavorProductModel> findByID(std::int64_t productattributeUid);
    static std::optional<VQFlavorProductModel> findByID(std::int64_t productattributeUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
