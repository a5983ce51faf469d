#pragma once

#include "catalog/VQProduct.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>
#include <memory>

class DBConnection;

// The local product table `product` (the operations used so far).
class VQProductDao {
public:
    // Creates the table and adds its later columns (entity "SyncProduct");
    // whether the creation succeeded.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);

    // The enabled product of that uid, or nullptr (also for a disabled or
    // missing one). The second form runs on the caller's connection.
    static std::shared_ptr<VQProduct> findByUid(std::int64_t uid);
    static std::shared_ptr<VQProduct> findByUid(std::int64_t uid, DBConnection& db);

    // Sets the stock of the product with that uid; a uid without a row
    // changes nothing. Whether the statement succeeded.
    [[nodiscard]] static bool updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db);
};
