#pragma once

#include "catalog/VQProductNutrient.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_nutrient`, filled by the data synchronisation. The
// finders answer lists, empty when nothing matches or the read fails.
class VQProductNutrientDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQProductNutrient>> findAll();
    static QList<std::shared_ptr<VQProductNutrient>> findByProductNutrientUid(std::int64_t uid);
    static QList<std::shared_ptr<VQProductNutrient>> findByNutrientUid(std::int64_t nutrientUid);
    static QList<std::shared_ptr<VQProductNutrient>> findByProductUid(std::int64_t productUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
