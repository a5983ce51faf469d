#pragma once

#include "catalog/VQProductOption.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <cstdint>
#include <memory>

class DBConnection;

// Data access of `product_option`, filled by the data synchronisation.
class VQProductOptionDao {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // Every row, by display position (own database block).
    static VQProductOption::List findAll();
    static VQProductOption::List findAll(DBConnection& db);
    // The product's row, or nullptr.
    static std::shared_ptr<VQProductOption> findProductOptionByProductUid(std::int64_t productUid);
    // Those of the given products whose `hideFromEShop` is 1, in one read.
    static QSet<std::int64_t> findHiddenProductUids(const QList<std::int64_t>& productUids);
    // The rows keyed by product uid; the first row of a product wins.
    static QHash<std::int64_t, std::shared_ptr<VQProductOption>> byProductUid(const VQProductOption::List& rows);
    // Upsert of one cloud product option by its product uid.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
