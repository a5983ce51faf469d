#pragma once

#include "catalog/VQProduct.h"
#include "core/database/VQObject.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class VQSummaryItem;

// The one product search behind every place where a code or keyword is typed
// or scanned. A keyword becomes a list of matching products, the one product
// that matches exactly, or, for a weighing-scale label, a ready add request.
// No state: every call reads the current tables on the caller's thread.
class VQSearchProductsControl {
public:
    using Products = QList<std::shared_ptr<VQProduct>>;
    // (list, result): (none, none) for no keyword; (none, VQSummaryItem) for a
    // scale label; ([p], VQProduct p) for an exact match; (list, none) for the
    // list to show (possibly empty). Called once, before the operation returns.
    using CompletionBlock =
        std::function<void(const std::optional<Products>& products, const std::shared_ptr<VQObject>& result)>;

    static void searchProductsWithKeywords(const QString& keywords, const CompletionBlock& completionBlock);
    static void searchProductsWithoutBarcodeScales(const QString& keywords, const CompletionBlock& completionBlock);
    // The add request of a scale label of a known product; otherwise runs the
    // plain search with the block and answers nothing.
    static std::shared_ptr<VQSummaryItem> processBarcodeScales(
        const QString& keywords, const CompletionBlock& completionBlock);
    // The product's option row hides it from every search result.
    static bool isProductHidden(const VQProduct& product);
};
