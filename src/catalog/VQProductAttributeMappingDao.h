#pragma once

#include "catalog/VQProductAttributeMapping.h"

#include <QJsonObject>
#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// The table `product_attribute_mapping`, which attaches attributes to products.
class VQProductAttributeMappingDao {
public:
    using List = QList<std::shared_ptr<VQProductAttributeMapping>>;

    // Creates the table and adds `suggest` (entity
    // "SyncProductAttributeMapping"); whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static List findAll();
    // The product's mappings in table order; empty for uid 0.
    static List findByProductUid(std::int64_t productUid);
    static List findByProductUid(std::int64_t productUid, DBConnection& db);
    // Saves one cloud mapping ("productAttributeUid", "productUid",
    // "suggest") unless the same row is there; whether the table holds it.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool deleteByProductAttributeUid(std::int64_t productAttributeUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
