#pragma once

#include "catalog/VQCaseProductItemForRetail.h"

#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `caseproductitemforretail`, filled by the data
// synchronisation. The finders open their own database block.
class VQCaseProductItemForRetailDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static QList<std::shared_ptr<VQCaseProductItemForRetail>> findAll();
    // The relation of an item product, or nullptr.
    static std::shared_ptr<VQCaseProductItemForRetail> findByProductUid(std::int64_t itemProductUid);
    // The relation of a case product, or nullptr.
    static std::shared_ptr<VQCaseProductItemForRetail> findByLargeProductUid(std::int64_t caseProductUid);
    [[nodiscard]] static bool deleteByProductUid(std::int64_t itemProductUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
