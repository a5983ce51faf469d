#pragma once

#include "platform/decimal/Decimal.h"
#include "sale/cart/VQCustomerPriceExt.h"

#include <QList>

#include <cstdint>
#include <memory>

class VQItem;
class VQMember;
class VQProduct;

// The member prices of a product: per member category and per member, from
// the catalogue's customer prices (when the store switched them on) or from
// the member discount on the second selling price. Each lookup reads the
// database on the calling thread: not from inside a database block.
class VQNCustomerPriceManager {
public:
    // The category's price row (salable or not, 0 taken as it is) when
    // customer prices are on and one exists; else the product's member price.
    static platform::Decimal customerPriceWithProduct(const VQProduct& product, std::int64_t categoryUid);
    // The member's own row, then the category's row (only salable ones), then
    // the member discount on `sellPrice2`; none without a member or when the
    // discount leaves that price as it is. Exact, unrounded decimals.
    static std::shared_ptr<VQCustomerPriceExt> customerPriceWithProduct(const VQProduct& product,
                                                                        const VQMember* member);
    // Whether the quantities of all the lines add up to the minimum.
    static bool isFitMinQuantity(double minQuantity, const VQProduct& product,
                                 const QList<std::shared_ptr<VQItem>>& items);
};
