#include "catalog/MemberPriceRule.h"

#include "catalog/VQProductCustomerPriceDao.h"
#include "core/options/VQUserConfigAssist.h"

namespace memberpricerule {

namespace {

platform::Decimal discounted(const platform::Decimal& price, const platform::Decimal& discount)
{
    return (price * discount).multiplyByPowerOf10(-2);
}

MemberPrice fromEntry(const VQProductCustomerPrice& entry, const platform::Decimal& price)
{
    return MemberPrice{price, entry.minQuantity, entry.baseQuantity};
}

} // namespace

std::optional<MemberPrice> memberPrice(std::int64_t productUid, const platform::Decimal& sellPrice2,
                                       std::int64_t customerUid, std::int64_t categoryUid,
                                       const platform::Decimal& discount)
{
    return memberPrice(VQUserConfigAssist::isProductCustomerPrice(), productUid, sellPrice2, customerUid, categoryUid,
                       discount);
}

std::optional<MemberPrice> memberPrice(bool productCustomerPriceOn, std::int64_t productUid,
                                       const platform::Decimal& sellPrice2, std::int64_t customerUid,
                                       std::int64_t categoryUid, const platform::Decimal& discount)
{
    if (!productCustomerPriceOn || customerUid == 0)
        return std::nullopt;
    const auto own = VQProductCustomerPriceDao::findByProductUidCustomerUid(productUid, customerUid);
    if (own && own->salable != 0)
        return fromEntry(*own, own->price);
    const auto category = VQProductCustomerPriceDao::findByProductUidCategoryUid(productUid, categoryUid);
    if (category && category->salable != 0) {
        // A price of zero stands for the member discount on the wholesale price.
        const platform::Decimal price =
            category->price.isZero() ? discounted(sellPrice2, discount) : category->price;
        return fromEntry(*category, price);
    }
    const platform::Decimal price = discounted(sellPrice2, discount);
    if (price == sellPrice2)
        return std::nullopt;
    return MemberPrice{price};
}

platform::Decimal categoryPrice(std::int64_t productUid, std::int64_t categoryUid,
                                const platform::Decimal& productMemberPrice)
{
    const auto entry = VQProductCustomerPriceDao::findByProductUidCategoryUid(productUid, categoryUid);
    return entry ? entry->price : productMemberPrice;
}

} // namespace memberpricerule
