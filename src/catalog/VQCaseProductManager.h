#pragma once

#include <cstdint>

class VQOrder;

// Whether a case product (a pack of an item product) can still be sold, from
// its item products' stock and what the order already takes of them. Stock is
// counted in base units: a loose line counts its quantity as it stands, a case
// row its quantity times its item unit's exchange factor. Each call reads the
// tables in database blocks of its own.
class VQCaseProductManager {
public:
    // Whether the item products' stock covers what the order takes plus
    // `incrQuantity` more cases; equality passes. No for uid 0 or a missing
    // or disabled item product; yes for a case without rows.
    static bool caseProductCanBuy(std::int64_t caseProductUid, const VQOrder* order, double incrQuantity);
    // The item quantity the order's case lines take, in the case rows' item
    // units (no exchange factor).
    static double caseProductQuantityInOrder(const VQOrder* order, std::int64_t productUid);
    // Yes while every item product exists with stock above zero (still
    // available); yes for uid 0 and a case without rows.
    static bool isCaseProductSoldOut(std::int64_t caseProductUid);
};
