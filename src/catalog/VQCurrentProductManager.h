#pragma once

#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class VQItem;
class VQProduct;

// Day prices of time-price products (an attribute "priceChanging"/"isCurrent"
// of 1): the cashier confirms or types the price once per calendar day, and it
// is kept in the user defaults ("CurrentProductInfoKey") for the rest of that
// day. Main thread only: the operations show prompts.
class VQCurrentProductManager {
public:
    using PriceBlock = std::function<void(const platform::Decimal& price)>;

    // Yes when today's price is stored (a uid of 0 always has one).
    static bool isCurrentProductHasPrice(std::int64_t productUid);
    // The stored price; the selling price when none is stored; 0 for a stored
    // text that is no number. The date is not looked at.
    static platform::Decimal getCurrentProductHasPrice(const VQProduct* product);
    // Stores the price text for today; an empty text is kept as "0".
    static void setCurrentProductHasPrice(std::int64_t productUid, const QString& price);
    static void clearCurrentPriceProductInfo();

    // The price to put on a new line of the product, after a prompt when the
    // day's price is still to be set; cancelling a prompt never calls the block.
    static void processCurrentProduct(std::shared_ptr<const VQProduct> product, PriceBlock block);
    static void processPopupCurrentProductAlertView(std::shared_ptr<const VQProduct> product, PriceBlock block);
    static void popupCurrentProductAlertView(std::shared_ptr<const VQProduct> product, PriceBlock block);
    static void popupModifyCurrentProductPriceView(const QString& message, std::shared_ptr<const VQProduct> product,
                                                   std::int64_t modifyProductType, PriceBlock block);
    // Checks the typed text: one non-negative decimal is stored and answered;
    // anything else brings the price entry back.
    static void processModifyCurrentProductPriceForAddProduct(const QString& typed,
                                                              std::shared_ptr<const VQProduct> product,
                                                              std::int64_t modifyProductType, PriceBlock block);
    // Offers to change a line's day price; answers NO at once, whatever the cashier does later.
    static bool processShoppingCartCurrentProduct(VQItem& item, PriceBlock block);

    // Whether the typed text is one non-negative decimal number.
    static bool isPriceText(const QString& text);

    VQCurrentProductManager() = delete;
};
