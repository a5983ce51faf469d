#pragma once

#include "catalog/VQProductUnit.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_unit`, filled by the data synchronisation. The forms
// without a connection open their own database block.
class VQProductUnitDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every unit, enabled or not, in table order.
    static QList<std::shared_ptr<VQProductUnit>> findAll();
    // The enabled unit of that uid, or nullptr.
    static std::shared_ptr<VQProductUnit> findByUid(std::int64_t uid);
    static std::shared_ptr<VQProductUnit> findByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
