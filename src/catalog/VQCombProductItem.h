#pragma once

#include "platform/decimal/Decimal.h"

#include <cstdint>

class DBConnection;
class DBResultSet;

// One item product of a combination product's pool (table `combproductitem`).
class VQCombProductItem {
public:
    VQCombProductItem() = default;
    // Ids from their columns' text; a cost that is no number reads as 0.
    VQCombProductItem(DBResultSet& rs, DBConnection& db);

    std::int64_t userId = 0;
    std::int64_t uid = 0;
    std::int64_t combProductUid = 0;
    std::int64_t combItemProductUid = 0;
    platform::Decimal combItemCostStock;
};
