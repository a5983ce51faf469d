#include "sale/search/VQSearchProductsControl.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductExtBarcodesDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "devices/VQProcessBarcodeScales.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/menu/VQModeStatusHelper.h"

#include <QHash>
#include <QSet>

namespace vqsearchproductscontrol_detail {

using Products = VQSearchProductsControl::Products;
using platform::Decimal;

// The bakery's sale screen leaves out the categories hidden from the client.
bool hidesCategories()
{
    return VQNTradeVersionControl::isBakingVersion() && VQModeStatusHelper::isSaleMode()
        && VQUserConfigAssist::isHideType();
}

QSet<std::int64_t> hiddenCategoryUids()
{
    QSet<std::int64_t> uids;
    for (const auto& option : VQTypeOptionDao::findHideAll())
        uids.insert(option->categoryUid);
    return uids;
}

// Whether the product's category exists and is hidden; each category is
// looked up once per search.
class HiddenCategories {
public:
    bool hides(const VQProduct& product)
    {
        if (hidden_.isEmpty() || !hidden_.contains(product.typeUid))
            return false;
        auto known = exists_.constFind(product.typeUid);
        if (known == exists_.cend())
            known = exists_.insert(product.typeUid, VQTypeDao::findTypeByUid(product.typeUid) != nullptr);
        return *known;
    }

private:
    QSet<std::int64_t> hidden_ = hiddenCategoryUids();
    QHash<std::int64_t, bool> exists_;
};

// ASCII letters without regard to case, as the database's LIKE compares them.
char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool containsLikeText(const QString& field, const QString& keyword)
{
    const qsizetype n = keyword.size();
    for (qsizetype from = 0; from + n <= field.size(); ++from) {
        qsizetype i = 0;
        while (i < n && folded(field.at(from + i).unicode()) == folded(keyword.at(i).unicode()))
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

// The keyword search reads "%" and "_" as wildcards; typed text is meant
// literally, so the wider answer is narrowed to the literal matches.
Products literally(const Products& found, const QString& keyword)
{
    if (!keyword.contains(QLatin1Char('%')) && !keyword.contains(QLatin1Char('_')))
        return found;
    const bool withSku = VQNTradeVersionControl::isRetailVersionDisplayType();
    Products kept;
    for (const auto& product : found) {
        if (containsLikeText(product->code, keyword) || containsLikeText(product->name, keyword)
            || containsLikeText(product->pinyin, keyword) || (withSku && containsLikeText(product->cookHouse3, keyword)))
            kept.append(product);
    }
    return kept;
}

// Service products without stock keeping have no place in a stock document of
// the service editions.
bool dropsServices()
{
    return (VQNTradeVersionControl::isLifeServicesOrBeautyVersion() || VQNTradeVersionControl::isMaternalChildVersion())
        && VQModeStatusHelper::isModeWithoutNostockProductForBeautyOrArtVersion();
}

} // namespace vqsearchproductscontrol_detail

namespace searchdetail = vqsearchproductscontrol_detail;

void VQSearchProductsControl::searchProductsWithKeywords(const QString& keywords, const CompletionBlock& completionBlock)
{
    if (VQProcessBarcodeScales::isSetBarcodeScalesForm()) {
        // Without a request the plain search has already answered the block.
        if (auto request = processBarcodeScales(keywords, completionBlock))
            completionBlock(std::nullopt, request);
        return;
    }
    searchProductsWithoutBarcodeScales(keywords, completionBlock);
}

std::shared_ptr<VQSummaryItem> VQSearchProductsControl::processBarcodeScales(
    const QString& keywords, const CompletionBlock& completionBlock)
{
    using platform::Decimal;
    const auto label = VQProcessBarcodeScales::processBarcodeScales(keywords);
    const auto product = label && !label->barcode.isEmpty() ? VQProductDao::findByCode(label->barcode) : nullptr;
    if (!product) {
        searchProductsWithoutBarcodeScales(keywords, completionBlock);
        return nullptr;
    }

    Decimal price = product->sellingPrice;
    Decimal quantity = Decimal::one();
    // A label weighing nothing says nothing about the weight: it reads as a
    // label without one rather than as a line of nothing.
    const bool weighed = !label->weight.isNaN() && !label->weight.isZero();
    const bool priced = !label->amount.isNaN();
    if (weighed) {
        quantity = label->weight;
        if (priced)
            price = label->amount / label->weight;
    } else if (priced) {
        if (price.isNaN() || price.isZero()) {
            if (!label->weight.isNaN()) {
                // Weight 0 and no price to divide the amount by: nothing to sell.
                searchProductsWithoutBarcodeScales(keywords, completionBlock);
                return nullptr;
            }
        } else {
            quantity = label->amount / price;
        }
    }
    if (quantity.isZero()) {
        // A line of nothing at the product's price is never added.
        searchProductsWithoutBarcodeScales(keywords, completionBlock);
        return nullptr;
    }

    auto request = std::make_shared<VQSummaryItem>();
    request->product = product;
    request->productUid = product->uid;
    request->quantity = quantity.doubleValue();
    request->discount = Decimal(100);
    request->sellPrice = price;
    return request;
}

void VQSearchProductsControl::searchProductsWithoutBarcodeScales(
    const QString& keywords, const CompletionBlock& completionBlock)
{
    if (keywords.isEmpty()) {
        completionBlock(std::nullopt, nullptr);
        return;
    }
    const bool hidesCategories = searchdetail::hidesCategories();
    std::optional<searchdetail::HiddenCategories> hiddenCategories;
    if (hidesCategories)
        hiddenCategories.emplace();

    auto exact = VQProductDao::findByCode(keywords);
    if (exact && hiddenCategories && hiddenCategories->hides(*exact))
        exact = nullptr;
    if (exact && !isProductHidden(*exact) && !VQProcessBarcodeScales::isSetBarcodeScalesForm()) {
        completionBlock(Products {exact}, exact);
        return;
    }

    const Products listed = searchdetail::literally(VQProductDao::findByBlur(keywords), keywords);
    const auto extRows = VQProductExtBarcodesDao::findByCode(keywords);
    Products carrying;
    for (const auto& row : extRows) {
        if (auto product = VQProductDao::findByUid(row->productUid))
            carrying.append(product);
    }
    // The extra barcodes' products come last, even when also listed.
    const Products candidates = listed + carrying;
    QList<std::int64_t> uids;
    uids.reserve(candidates.size());
    for (const auto& product : candidates)
        uids.append(product->uid);
    const QSet<std::int64_t> hidden = VQProductOptionDao::findHiddenProductUids(uids);
    Products found;
    for (const auto& product : candidates) {
        if (!hidden.contains(product->uid))
            found.append(product);
    }

    const bool dropsServices = searchdetail::dropsServices();
    Products result;
    result.reserve(found.size());
    for (const auto& product : found) {
        if (dropsServices && product->noStock == 1)
            continue;
        if (hiddenCategories && hiddenCategories->hides(*product))
            continue;
        result.append(product);
    }

    if (result.size() == 1) {
        const auto& only = result.first();
        if (only->code == keywords || only->name == keywords || extRows.size() == 1) {
            completionBlock(Products {only}, only);
            return;
        }
    }
    completionBlock(result, nullptr);
}

bool VQSearchProductsControl::isProductHidden(const VQProduct& product)
{
    const auto option = VQProductOptionDao::findProductOptionByProductUid(product.uid);
    return option && option->hideFromEShop == 1;
}
