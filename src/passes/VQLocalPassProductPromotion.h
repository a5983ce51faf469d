#pragma once

#include "passes/VQPassProduct.h"

#include <cstdint>
#include <memory>

class VQProduct;
class VQPassProductPromotion;

// A pass product as the category bar offers it: the pass product, the
// promotion that sells it and the product sold, priced at the pass price.
class VQLocalPassProductPromotion : public VQPassProduct {
public:
    VQLocalPassProductPromotion() = default;
    // The offer of the pass product through the promotion, for that product
    // (whose selling price becomes the pass product's price).
    VQLocalPassProductPromotion(
        const VQPassProduct& passProduct, const VQPassProductPromotion& promotion, const VQProduct& product);

    // A copy with its own copy of the product.
    std::shared_ptr<VQLocalPassProductPromotion> copyWithZone() const;

    std::int64_t passProductPromotionUid = 0;
    std::shared_ptr<VQProduct> product;
};
