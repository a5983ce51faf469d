#pragma once

#include "catalog/VQProductDao.h"

#include <QSet>

#include <cstdint>

class VQProduct;

// The grid's tiles of a category: variants of one family shown once. Colour
// and size variants share a style number (SPU, `attribute5`) or a barcode
// prefix (`preBarcode`); the first product of a prefix stands for the others
// with the price range of all of them. Services and case products are left
// out in the modes that do not sell them.
namespace productfamilies {

using Products = VQProductDao::List;

// The working mode in which stock is counted: nothing is folded there.
inline constexpr std::int32_t kStockCountMode = 3;
// The mode of the sold-out estimate: case products are not offered there.
inline constexpr std::int32_t kSoldOutEstimateMode = 6;

// One product per non-empty style number, the first met; products without
// one are all kept.
Products oneBySpu(const Products& products);
// One product per barcode prefix, the first met, its lowest and highest
// selling price widened to those of the others; a product without a prefix
// (or any product in the stock-count mode) has its own price as its range.
// Changes the given products' ranges.
Products oneTilePerPrefix(const Products& products, std::int32_t mode);

// Whether the grid shows the product in that edition and working mode:
// services (`noStock` 1) are hidden where they cannot be sold, case products
// (`caseProductUids`, the products some case relation names as the case)
// during the sold-out estimate.
bool isShownInMode(
    const VQProduct& product, std::int64_t edition, std::int32_t mode, const QSet<std::int64_t>& caseProductUids);

// The grid's list of a category in a working mode: its enabled products not
// hidden from the web shop, folded by family outside the stock-count mode,
// without those the mode hides, by display position.
Products gridProducts(std::int64_t typeUid, std::int32_t mode);

} // namespace productfamilies
