#pragma once

#include "catalog/VQProductBrand.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_brand`, filled only by the data synchronisation.
class VQProductBrandDao {
public:
    // A table made anew marks "SyncProductBrand" for a full download, so a
    // device that synchronised before the table existed still gets every brand.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductBrand>> findAll();
    static std::shared_ptr<VQProductBrand> findByUid(std::int64_t uid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
