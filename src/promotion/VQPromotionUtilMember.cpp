// Member discount of lines of VQPromotionUtil: which lines the sale's member
// gets a member discount on, and at which rate.
#include "promotion/VQPromotionUtil.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "members/VQCustomerCategoryDiscountDao.h"
#include "members/VQCustomerCategoryDiscountModel.h"
#include "members/VQMember.h"
#include "promotion/VQPromotionMemberBundle.h"
#include "promotion/VQPromotionResult.h"
#include "sale/cart/VQCustomerPriceExt.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"

#include <QLatin1String>

namespace {

using Items = VQPromotionUtil::Items;
using memBundles = QList<std::shared_ptr<VQPromotionMemberBundle>>;

const QString kMemberDiscountCode = QStringLiteral("CUSTOMER_DISCOUNT");

bool memIsSet(const platform::Decimal& value)
{
    return !value.isNaN();
}

platform::Decimal memPriceOf(const VQItem& line)
{
    return memIsSet(line.productSellingPrice) ? line.productSellingPrice : platform::Decimal::zero();
}

void memRemoveCustomerDetails(VQItem& line)
{
    line.discountDetails.removeIf(
        [](const std::shared_ptr<VQDiscountDetail>& detail) { return detail && detail->discountType == kMemberDiscountCode; });
}

std::shared_ptr<VQDiscountDetail> memMemberDetail(const platform::Decimal& rate, const platform::Decimal& amount)
{
    auto detail = std::make_shared<VQDiscountDetail>();
    detail->discountType = kMemberDiscountCode;
    detail->discountRate = rate;
    detail->discountAmount = amount;
    return detail;
}

// A copy of the line marked with the member discount at `rate`, no detail yet.
std::shared_ptr<VQItem> memMarkedCopy(const VQItem& line, const platform::Decimal& rate)
{
    auto copy = line.copy();
    copy->comboGroupUid = 0;
    copy->memberDiscount = rate;
    copy->discount = rate;
    copy->discountTypes.append(kMemberDiscountCode);
    memRemoveCustomerDetails(*copy);
    return copy;
}

std::shared_ptr<VQPromotionMemberBundle> memBundleAt(const VQItem& line, const platform::Decimal& rate)
{
    const platform::Decimal hundred(100);
    auto copy = memMarkedCopy(line, rate);
    copy->discountDetails.append(memMemberDetail(rate, memPriceOf(*copy) * (hundred - rate) / hundred));
    auto bundle = std::make_shared<VQPromotionMemberBundle>();
    bundle->item = copy;
    bundle->discount = rate;
    return bundle;
}

void memRemoveMarked(Items& lines, const QList<qsizetype>& marked)
{
    for (qsizetype i = marked.size() - 1; i >= 0; --i)
        lines.removeAt(marked[i]);
}

} // namespace

memBundles VQPromotionUtil::getProcessMemberDiscount(Items& lines, VQPromotionResult& result)
{
    const VQMember* member = result.order ? result.order->member.get() : nullptr;
    if (VQNTradeVersionControl::isWhosesaleVersion())
        return processMemberDiscountForWholesale(lines, member, result);
    return processMemberDiscount(lines, member, result);
}

memBundles VQPromotionUtil::processMemberDiscount(Items& lines, const VQMember* member, VQPromotionResult& result)
{
    memBundles bundles;
    if (!member || lines.isEmpty())
        return bundles;
    const platform::Decimal hundred(100);
    const platform::Decimal limit = member->memberDiscountDecimalNumberLimit();
    const bool hasCounts = member->isHasDiscountTimers();
    const std::int64_t categoryUid = member->categoryUid();
    const int categoryDiscountType = member->memberCategory ? member->memberCategory->discountType : 0;
    if (!result.memberCategoryDiscounts)
        result.memberCategoryDiscounts = VQCustomerCategoryDiscountDao::findByID(categoryUid);
    const auto& categoryRows = *result.memberCategoryDiscounts;

    QList<qsizetype> marked;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        VQItem& line = *lines[i];
        if (line.isNoCodeProduct)
            continue;
        const auto product = productOfItem(line);
        std::shared_ptr<VQCustomerCategoryDiscountModel> categoryRow;
        if (product) {
            for (const auto& row : categoryRows) {
                if (row->productCategoryUid == product->typeUid) {
                    categoryRow = row;
                    break;
                }
            }
        }
        if (categoryDiscountType == 1 && hasCounts && line.productIsMemberDiscount && categoryRow) {
            bundles.append(memBundleAt(line, categoryRow->discount));
            marked.append(i);
            continue;
        }
        if (line.productIsMemberDiscount) {
            if (limit != hundred) {
                bundles.append(memBundleAt(line, limit));
                marked.append(i);
            }
            continue;
        }
        // Priced by member price: the detail shows the member price the line carries.
        const platform::Decimal price = memPriceOf(line);
        if (price.isZero())
            continue;
        auto copy = memMarkedCopy(line, limit);
        if (memIsSet(line.productMemberPrice)) {
            const platform::Decimal rate = line.productMemberPrice / price * hundred;
            copy->discountDetails.append(memMemberDetail(rate, price - line.productMemberPrice));
            copy->discount = rate;
        } else {
            copy->discountDetails.append(memMemberDetail(limit, price * (hundred - limit) / hundred));
        }
        auto bundle = std::make_shared<VQPromotionMemberBundle>();
        bundle->item = copy;
        bundle->discount = limit;
        // A line still at the list price takes the member price of today's
        // category; without one the member rate stays.
        if (product && product->sellingPrice == line.productSellingPrice) {
            line.productMemberPrice = line.fetchProductMemberPriceWithCategoryUid(categoryUid);
            if (memIsSet(line.productMemberPrice) && !line.productMemberPrice.isZero())
                bundle->discount = line.productMemberPrice / price * hundred;
        }
        bundles.append(bundle);
        marked.append(i);
    }
    memRemoveMarked(lines, marked);
    return bundles;
}

memBundles VQPromotionUtil::processMemberDiscountForWholesale(Items& lines, const VQMember* member,
                                                          VQPromotionResult& result)
{
    memBundles bundles;
    if (!member || lines.isEmpty())
        return bundles;
    const platform::Decimal hundred(100);
    const platform::Decimal limit = member->memberDiscountDecimalNumberLimit();
    QList<qsizetype> marked;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        VQItem& line = *lines[i];
        if (line.isNoCodeProduct)
            continue;
        const auto product = productOfItem(line);
        if (!product || !memIsSet(product->sellPrice2) || product->sellPrice2.isZero())
            continue;
        const platform::Decimal base = product->sellPrice2;
        const auto customerPrice = line.fetchProductMemberPriceWithMember(member, lines);
        if (!customerPrice || !memIsSet(customerPrice->price))
            continue;
        auto copy = line.copy();
        copy->comboGroupUid = 0;
        copy->memberDiscount = limit;
        copy->discountTypes.append(kMemberDiscountCode);
        line.productMemberPrice = customerPrice->price;
        const platform::Decimal rate = customerPrice->price / base * hundred;
        if (rate == hundred)
            continue;
        copy->discount = rate;
        memRemoveCustomerDetails(*copy);
        copy->discountDetails.append(memMemberDetail(rate, memPriceOf(*copy) * (hundred - rate) / hundred));
        auto bundle = std::make_shared<VQPromotionMemberBundle>();
        bundle->item = copy;
        bundle->discount = rate;
        bundles.append(bundle);
        marked.append(i);
        result.setProductUidCustomerPriceExt(line.productUid, customerPrice);
    }
    memRemoveMarked(lines, marked);
    return bundles;
}
