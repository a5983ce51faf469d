#include "catalog/ProductFamilies.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQCaseProduct.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQProduct.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace productfamilies {

Products oneBySpu(const Products& products)
{
    Products kept;
    QSet<QString> seen;
    for (const auto& product : products) {
        if (!product)
            continue;
        if (!product->attribute5.isEmpty()) {
            if (seen.contains(product->attribute5))
                continue;
            seen.insert(product->attribute5);
        }
        kept.append(product);
    }
    return kept;
}

Products oneTilePerPrefix(const Products& products, std::int32_t mode)
{
    Products kept;
    for (const auto& product : products) {
        if (!product)
            continue;
        bool matched = false;
        if (mode != kStockCountMode && !product->preBarcode.isEmpty()) {
            for (const auto& tile : kept) {
                if (tile->preBarcode != product->preBarcode)
                    continue;
                matched = true;
                if (!tile->minSellingPrice || *tile->minSellingPrice > product->sellingPrice)
                    tile->minSellingPrice = product->sellingPrice;
                if (!tile->maxSellingPrice || *tile->maxSellingPrice < product->sellingPrice)
                    tile->maxSellingPrice = product->sellingPrice;
            }
        }
        if (matched)
            continue;
        product->minSellingPrice = product->sellingPrice;
        product->maxSellingPrice = product->sellingPrice;
        kept.append(product);
    }
    return kept;
}

bool isShownInMode(
    const VQProduct& product, std::int64_t edition, std::int32_t mode, const QSet<std::int64_t>& caseProductUids)
{
    if (product.noStock == 1) {
        switch (edition) {
        case 3:  // life services
        case 4:  // mother and baby
        case 6:  // beauty
        case 10: // art training
            return !QSet<std::int32_t> {3, 4, 6, 7, 8, 10}.contains(mode);
        case 1: // dining
        case 5: // baking
            return mode != 3 && mode != 6;
        default:
            return true;
        }
    }
    return !(mode == kSoldOutEstimateMode && caseProductUids.contains(product.uid));
}

Products gridProducts(std::int64_t typeUid, std::int32_t mode)
{
    Products products = VQProductDao::findByTypeUid(typeUid);
    if (mode != kStockCountMode)
        products = oneTilePerPrefix(oneBySpu(products), mode);

    QSet<std::int64_t> caseProductUids;
    if (mode == kSoldOutEstimateMode) {
        for (const auto& relation : VQCaseProductDao::findAll())
            caseProductUids.insert(relation->caseProductUid);
    }
    const std::int64_t edition = VQNTradeVersionControl::version();
    Products shown;
    for (const auto& product : products) {
        if (isShownInMode(*product, edition, mode, caseProductUids))
            shown.append(product);
    }
    // The finder set each product's display position.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return shown;
}

} // namespace productfamilies
