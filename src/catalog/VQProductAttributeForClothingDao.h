#pragma once

#include "catalog/VQProductAttributeForClothing.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `productattributeforclothing`, filled by the data
// synchronisation.
class VQProductAttributeForClothingDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductAttributeForClothing>> findAll();
    // The first row of the product, or nullptr.
    static std::shared_ptr<VQProductAttributeForClothing> findByProductUid(std::int64_t productUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
