#pragma once

#include "catalog/VQNutrient.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `nutrient`, the store's nutrient list, filled by the data
// synchronisation.
class VQNutrientDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQNutrient>> findAll();
    static QList<std::shared_ptr<VQNutrient>> findByNutrientUid(std::int64_t nutrientUid);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
