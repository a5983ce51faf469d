#include "passes/VQLocalPassProductPromotion.h"

#include "catalog/VQProduct.h"
#include "passes/VQPassProductPromotion.h"

VQLocalPassProductPromotion::VQLocalPassProductPromotion(
    const VQPassProduct& passProduct, const VQPassProductPromotion& promotion, const VQProduct& product)
    : VQPassProduct(passProduct)
    , passProductPromotionUid(promotion.uid)
    , product(product.copyWithZone())
{
    productUid = promotion.productUid;
    this->product->sellingPrice = passProduct.price;
}

std::shared_ptr<VQLocalPassProductPromotion> VQLocalPassProductPromotion::copyWithZone() const
{
    auto copy = std::make_shared<VQLocalPassProductPromotion>(*this);
    if (product)
        copy->product = product->copyWithZone();
    return copy;
}
