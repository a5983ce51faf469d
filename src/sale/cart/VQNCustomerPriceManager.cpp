#include "sale/cart/VQNCustomerPriceManager.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductCustomerPriceDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "members/VQMember.h"
#include "sale/cart/VQItem.h"

namespace {

platform::Decimal discounted(const platform::Decimal& price, const platform::Decimal& discount)
{
    return price * discount / platform::Decimal(100);
}

} // namespace

platform::Decimal VQNCustomerPriceManager::customerPriceWithProduct(const VQProduct& product, std::int64_t categoryUid)
{
    if (VQUserConfigAssist::isProductCustomerPrice()) {
        if (const auto row = VQProductCustomerPriceDao::findByProductUidCategoryUid(product.uid, categoryUid))
            return row->price;
    }
    return product.memberPrice;
}

std::shared_ptr<VQCustomerPriceExt> VQNCustomerPriceManager::customerPriceWithProduct(const VQProduct& product,
                                                                                      const VQMember* member)
{
    if (!member)
        return nullptr;
    auto answer = std::make_shared<VQCustomerPriceExt>();
    answer->productUid = product.uid;
    const platform::Decimal discount = member->memberDiscountDecimalNumber();
    if (VQUserConfigAssist::isProductCustomerPrice()) {
        const auto own = VQProductCustomerPriceDao::findByProductUidCustomerUid(product.uid, member->uid);
        const auto row = own && own->salable != 0
            ? own
            : VQProductCustomerPriceDao::findByProductUidCategoryUid(product.uid, member->categoryUid());
        if (row && row->salable != 0) {
            // A category row without a price stands for the member discount.
            const bool fromDiscount = row != own && (row->price.isNaN() || row->price.isZero());
            answer->price = fromDiscount ? discounted(product.sellPrice2, discount) : row->price;
            answer->minQuantity = row->minQuantity;
            answer->baseQuantity = row->baseQuantity;
            return answer;
        }
    }
    const platform::Decimal price = discounted(product.sellPrice2, discount);
    if (price.isNaN() || price == product.sellPrice2)
        return nullptr;
    answer->price = price;
    return answer;
}

bool VQNCustomerPriceManager::isFitMinQuantity(double minQuantity, const VQProduct&,
                                               const QList<std::shared_ptr<VQItem>>& items)
{
    double sum = 0;
    for (const auto& item : items)
        if (item)
            sum += item->quantity;
    return sum >= minQuantity;
}
