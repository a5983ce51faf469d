#pragma once

#include <cstdint>

class DBConnection;
class DBResultSet;

// A row of `flavor_product`: the attribute `productattributeUid` stands for
// `productQuantity` of the product `productUid` in the unit `productUnitUid`.
struct VQFlavorProductModel {
    VQFlavorProductModel() = default;
    VQFlavorProductModel(DBResultSet& rs, DBConnection& db);

    std::int64_t tid = 0;
    std::int64_t userId = 0;
    std::int64_t productattributeUid = 0;
    std::int64_t productUid = 0;
    std::int64_t productUnitUid = 0;
    std::int64_t productQuantity = 0;
};
