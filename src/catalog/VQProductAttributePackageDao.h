#pragma once

#include "catalog/VQProductAttributePackage.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// The package table `product_attribute_package`. One package may be stored
// more than once: identical copies are read once.
class VQProductAttributePackageDao {
public:
    using List = QList<std::shared_ptr<VQProductAttributePackage>>;

    // Creates the table and adds `sortValue` (entity
    // "SyncProductAttributePackage"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every distinct package, in table order.
    static List findAll();
    static List findAll(DBConnection& db);
    // The first package of that uid, or nullptr (0 is looked up like any uid).
    static std::shared_ptr<VQProductAttributePackage> findByUid(std::int64_t uid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
