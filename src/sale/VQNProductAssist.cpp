#include "sale/VQNProductAssist.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/ProductFamilies.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductCommomAttributeDao.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductLoader.h"
#include "catalog/VQProductOption.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQCaseProduct.h"
#include "catalog/VQCaseProductDao.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeOption.h"
#include "catalog/VQTypeOptionDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "members/VQMember.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "passes/VQNPassProductVerification.h"
#include "passes/VQPassProduct.h"
#include "passes/VQPassProductPromotion.h"
#include "platform/dispatch/Clock.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/VQNOperationModeControl.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace {

using Edition = VQNTradeVersionControl;

// Appends `text` to `into`, with "," between two values.
void appendJoined(QString& into, const QString& text)
{
    if (!into.isEmpty())
        into += QLatin1Char(',');
    into += text;
}

void appendIfValid(QString& into, bool shown, const QString& attribute)
{
    if (shown && VQNProductAssist::isValidStringWithAttribute(attribute))
        appendJoined(into, attribute);
}

QString withExtendInfo(const QString& name, const QString& extendInfo)
{
    if (extendInfo.isEmpty())
        return name.isNull() ? QString(QLatin1String("")) : name;
    return name + QLatin1Char('(') + extendInfo + QLatin1Char(')');
}

QString variantThen(const VQProduct& product, const QString& attributes)
{
    QString text = VQNProductAssist::getMultipleSpecificationsWithProduct(product);
    if (!attributes.isEmpty())
        appendJoined(text, attributes);
    return text;
}

} // namespace

QString VQNProductAssist::getProductNameWithName(const QString& rawName)
{
    if (rawName.isNull())
        return {};
    const QStringList parts = rawName.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return rawName;
    return VQInternationalControl::userLanguage() == QLatin1String("en") ? parts.at(1) : parts.at(0);
}

QString VQNProductAssist::getProductNameWithProduct(const VQProduct& product)
{
    return getProductNameWithName(product.name);
}

QString VQNProductAssist::getProductNameWithProduct(const VQPromotionComboGroup& comboGroup)
{
    return getProductNameWithName(comboGroup.comboName);
}

QString VQNProductAssist::getFulLProductNameWithProduct(const VQProduct& product)
{
    return withExtendInfo(getProductNameWithProduct(product), getExtendInfoWithProduct(product));
}

QString VQNProductAssist::getFulLProductNameForPrintWithProduct(const VQProduct& product)
{
    return withExtendInfo(getProductNameWithProduct(product), getExtendInfoForPrintWithProduct(product));
}

QString VQNProductAssist::getRepestKitchenPrintFulLProductNameWithProduct(const VQProduct& product)
{
    return withExtendInfo(getProductNameWithProduct(product), getRepestKitchenPrintExtendInfoWithProduct(product));
}

QString VQNProductAssist::getExtendInfoWithProduct(const VQProduct& product)
{
    return variantThen(product, getProductAttributesWithProduct(product));
}

QString VQNProductAssist::getRepestKitchenPrintExtendInfoWithProduct(const VQProduct& product)
{
    return variantThen(product, getRepestKitchenPrintProductAttributesWithProduct(product));
}

QString VQNProductAssist::getExtendInfoForPrintWithProduct(const VQProduct& product)
{
    QString text(QLatin1String(""));
    if (hasPrintSpecifications()) {
        text += getMultipleSpecificationsWithProduct(product);
        if (!Edition::isDisplayArticleNumberVersion() && isValidStringWithAttribute(product.cookHouse3))
            appendJoined(text, product.cookHouse3);
    }
    const QString attributes = getProductAttributesExtWithProduct(product);
    if (!attributes.isEmpty())
        appendJoined(text, attributes);
    return text;
}

QString VQNProductAssist::getProductAttributesWithProduct(const VQProduct& product)
{
    const bool dining = Edition::isRepastVersion();
    const bool baking = Edition::isBakingVersion();
    QString text(QLatin1String(""));
    appendIfValid(text, !dining && !baking, product.markStatus);
    appendIfValid(text, true, product.cookHouse1);
    appendIfValid(text, true, product.cookHouse2);
    appendIfValid(text, !Edition::isDisplayArticleNumberVersion(), product.cookHouse3);
    return text;
}

QString VQNProductAssist::getProductAttributesExtWithProduct(const VQProduct& product)
{
    const bool dining = Edition::isRepastVersion();
    const bool baking = Edition::isBakingVersion();
    const bool clothing = Edition::isMaternalChildVersionOrClothingVersion();
    QString text(QLatin1String(""));
    appendIfValid(text, !dining && !baking && !clothing, product.markStatus);
    appendIfValid(text, !clothing, product.cookHouse1);
    appendIfValid(text, true, product.cookHouse2);
    return text;
}

QString VQNProductAssist::getRepestKitchenPrintProductAttributesWithProduct(const VQProduct& product)
{
    const bool dining = Edition::isRepastVersion();
    const bool baking = Edition::isBakingVersion();
    QString text(QLatin1String(""));
    appendIfValid(text, !dining && !baking, product.markStatus);
    appendIfValid(text, !dining, product.cookHouse1);
    appendIfValid(text, !dining, product.cookHouse2);
    appendIfValid(text, !Edition::isDisplayArticleNumberVersion(), product.cookHouse3);
    return text;
}

bool VQNProductAssist::hasPrintSpecifications()
{
    return VQOptionDao::optionValueForKey(QStringLiteral("Option_ticket_print_specifications")) != QLatin1String("0");
}

QString VQNProductAssist::getMultipleSpecificationsWithProduct(const VQProduct& product)
{
    return product.attribute6.isEmpty() ? QString(QLatin1String("")) : product.attribute6;
}

QString VQNProductAssist::articleNumberWithProduct(const VQProduct& product)
{
    if (Edition::isRetailVersionDisplayType() && isValidStringWithAttribute(product.cookHouse3))
        return product.cookHouse3;
    return QString(QLatin1String(""));
}

bool VQNProductAssist::isYWithAttribute(const QString& attribute)
{
    return attribute.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

bool VQNProductAssist::isValidStringWithAttribute(const QString& attribute)
{
    return !attribute.isEmpty() && attribute.compare(QLatin1String("y"), Qt::CaseInsensitive) != 0
        && attribute.compare(QLatin1String("n"), Qt::CaseInsensitive) != 0;
}

#include <algorithm>

bool VQNProductAssist::updateCloudStockUseTransactionWithProductList(const QJsonArray& productList)
{
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const QJsonValue& element : productList) {
            const QJsonObject stock = element.toObject();
            if (!VQProductDao::updateCloudStock(foundation::doubleValue(stock.value(QStringLiteral("stock"))),
                                                foundation::decimalValue(stock.value(QStringLiteral("productUid"))),
                                                db)) {
                rollback = true; // the figures belong together: none or all
                return;
            }
        }
    });
}

bool VQNProductAssist::updateCloudStockUseTransactionWithStockNumberList(
    const std::vector<double>& stockNumberList, const std::vector<std::int64_t>& productNumberList)
{
    if (stockNumberList.empty())
        return true;
    const std::size_t count = std::min(stockNumberList.size(), productNumberList.size());
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!VQProductDao::updateCloudStock(stockNumberList[i], productNumberList[i], db)) {
                rollback = true;
                return;
            }
        }
    });
}

bool VQNProductAssist::isProductSoldOut(const VQPromotionComboGroup&)
{
    return false;
}

bool VQNProductAssist::isProductSoldOut(const VQProduct& product)
{
    if (VQNOperationModeControl::operationMode() != VQNOperationModeControl::kSaleMode)
        return false;
    if (!VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get()))
        return false;
    if (product.isCaseProduct)
        return !VQCaseProductManager::isCaseProductSoldOut(product.uid);
    return !product.stock.isNaN() && product.stock <= platform::Decimal::zero();
}

bool VQNProductAssist::isWeighingProductWithProductUid(std::int64_t productUid)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid);
    return setting && setting->isWeighing == 1;
}

bool VQNProductAssist::canAppointedByProductUid(std::int64_t productUid)
{
    const auto attribute = VQProductCommomAttributeDao::findByProductUid(productUid);
    return attribute && attribute->canAppointed == 1;
}

platform::Decimal VQNProductAssist::sellPriceByProduct(const VQProduct& product, const VQMember* member)
{
    if (!member)
        return product.sellingPrice;
    if (product.isMemberDiscount)
        return product.sellingPrice * member->memberDiscountDecimalNumber() / platform::Decimal(100);
    return product.memberPrice;
}

namespace {

// Whether an element sold through `product` stays on sale: no pass-product
// promotion, or one whose pass product is loaded and not expired.
bool passProductStillOnSale(const VQProduct* product, const QList<std::shared_ptr<VQPassProduct>>& passProducts,
                            const QDateTime& now)
{
    if (!product)
        return true;
    const auto promotion = VQProductLoader::passProductPromotionByProductUid(product->uid);
    if (!promotion)
        return true;
    for (const auto& passProduct : passProducts) {
        if (passProduct && passProduct->uid == promotion->passProductUid)
            return !VQNPassProductVerification::validatePassProductIsExpired(*passProduct, now);
    }
    return false;
}

QString nowText()
{
    return platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

VQNProductAssist::Products VQNProductAssist::filterPassproductsEnableWithProducts(const Products& products)
{
    const QDateTime now = platform::Clock::now();
    const auto passProducts = VQProductLoader::getPassProducts();
    Products kept;
    for (const auto& product : products)
        if (passProductStillOnSale(product.get(), passProducts, now))
            kept.append(product);
    return kept;
}

QList<std::shared_ptr<VQLocalPassProductPromotion>> VQNProductAssist::filterPassproductsEnableWithProducts(
    const QList<std::shared_ptr<VQLocalPassProductPromotion>>& promotions)
{
    const QDateTime now = platform::Clock::now();
    const auto passProducts = VQProductLoader::getPassProducts();
    QList<std::shared_ptr<VQLocalPassProductPromotion>> kept;
    for (const auto& promotion : promotions)
        if (promotion && passProductStillOnSale(promotion->product.get(), passProducts, now))
            kept.append(promotion);
    return kept;
}

bool VQNProductAssist::hasPassproductEnableWithProductUid(std::int64_t productUid)
{
    const auto promotion = VQProductLoader::passProductPromotionByProductUid(productUid);
    if (!promotion)
        return false;
    for (const auto& passProduct : VQProductLoader::getPassProducts()) {
        if (!passProduct || passProduct->uid != promotion->passProductUid)
            continue;
        if (passProduct->limitBeginDateTime.isEmpty() && passProduct->limitEndDateTime.isEmpty())
            return true;
        // The texts are "yyyy-MM-dd HH:mm:ss": their order is the order in time.
        const QString now = nowText();
        return passProduct->limitBeginDateTime <= now && now <= passProduct->limitEndDateTime;
    }
    return false;
}

bool VQNProductAssist::isProductValidate(const VQProduct& product)
{
    const auto passProduct = VQProductLoader::passProductByProductUid(product.uid);
    if (!passProduct || passProduct->timeLimitType != 2)
        return true;
    const QString now = nowText();
    if (passProduct->limitBeginDateTime > now)
        return false;
    return passProduct->limitEndDateTime > now;
}

bool VQNProductAssist::isSellStateWithProductUid(std::int64_t productUid, DBConnection& db)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid, db);
    return setting && setting->sellState == 1;
}

bool VQNProductAssist::isSellStateWithProductUid(std::int64_t productUid)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid);
    return setting && setting->sellState == 1;
}

VQNProductAssist::Products VQNProductAssist::productsWithProducts(const Products& products)
{
    if (!VQAppContext::getIsSelfHelp()
        || VQOptionDao::statusForKey(QStringLiteral("OptionCanAllProductOnSelpHelp"), true))
        return products;
    Products kept;
    for (const auto& product : products) {
        const auto setting = VQCateSettingDao::findByProductUid(product->uid);
        if (setting && setting->canSelfHelp == 1)
            kept.append(product);
    }
    return kept;
}

namespace vqnproductassist_detail {
VQNProductAssist::Products byDisplayPosition(VQNProductAssist::Products products)
{
    std::stable_sort(
        products.begin(), products.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return products;
}
} // namespace vqnproductassist_detail

VQNProductAssist::Products VQNProductAssist::findByTypeUid(std::int64_t typeUid)
{
    return productfamilies::gridProducts(typeUid, VQNOperationModeControl::operationMode());
}

VQNProductAssist::Products VQNProductAssist::findForArtTrainByTypeUid(std::int64_t typeUid)
{
    // This finder leaves `order` unset: the store order is read here.
    return sortProductList(VQProductDao::findNocareHiddenByTypeUid(typeUid));
}

// ------------------------------------------------------------ variants and lists

VQNProductAssist::Products VQNProductAssist::getProductsByBarcode(const std::shared_ptr<VQProduct>& product)
{
    if (!product)
        return {};
    if (product->preBarcode.isEmpty())
        return {product};
    Products variants;
    for (const auto& candidate : VQProductDao::findByPreCode(product->preBarcode).value_or(Products())) {
        if (candidate && candidate->typeUid == product->typeUid && candidate->preBarcode == product->preBarcode)
            variants.append(candidate);
    }
    return variants;
}

VQNProductAssist::Products VQNProductAssist::getProductsByBarcodes(const Products& products)
{
    // A variant reached through two products of one prefix is listed once.
    Products collected;
    QSet<std::int64_t> seen;
    for (const auto& product : products) {
        if (!product)
            continue;
        for (const auto& variant : getProductsByBarcode(product->copyWithZone())) {
            if (!seen.contains(variant->uid)) {
                seen.insert(variant->uid);
                collected.append(variant);
            }
        }
    }
    return sortProductList(collected);
}

bool VQNProductAssist::processProductPreBarcode(const Products& products)
{
    return VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const auto& product : products) {
            if (!product || !product->code.contains(QLatin1Char('-')))
                continue;
            product->preBarcode = VQProduct::preBarcodeForBarcode(product->code);
            if (!VQProductDao::updatePreBarcode(product, db)) {
                rollback = true;
                return;
            }
        }
    });
}

std::optional<VQNProductAssist::Products> VQNProductAssist::getProductsWithTypes(
    const QList<std::shared_ptr<VQType>>& types, std::int64_t selectedTypeIndex)
{
    if (selectedTypeIndex < 0 || selectedTypeIndex >= types.size() || !types.at(selectedTypeIndex))
        return std::nullopt;
    return findByTypeUid(types.at(selectedTypeIndex)->uid);
}

VQNProductAssist::Products VQNProductAssist::processMultiSpecificationsWithProducts(const Products& products)
{
    return productfamilies::oneBySpu(products);
}

VQNProductAssist::Products VQNProductAssist::filterSameProduct(const Products& products)
{
    return productfamilies::oneTilePerPrefix(products, VQNOperationModeControl::operationMode());
}

VQNProductAssist::Products VQNProductAssist::sortProductList(const Products& products)
{
    const auto options = VQProductOptionDao::findAll();
    const auto positions = VQProductOptionDao::byProductUid(options);
    Products sorted;
    for (const auto& product : products) {
        if (!product)
            continue;
        const auto option = positions.value(product->uid);
        product->order = option ? option->productOrder : VQProduct::kNoOrder;
        sorted.append(product);
    }
    return vqnproductassist_detail::byDisplayPosition(sorted);
}

VQNProductAssist::Products VQNProductAssist::sortProductList(
    const QList<std::shared_ptr<VQLocalPassProductPromotion>>& promotions)
{
    Products products;
    for (const auto& promotion : promotions)
        if (promotion && promotion->product)
            products.append(promotion->product);
    return sortProductList(products);
}

bool VQNProductAssist::hasShowWithNostockProduct(const VQProduct& product)
{
    const std::int32_t mode = VQNOperationModeControl::operationMode();
    QSet<std::int64_t> caseProductUids;
    if (product.noStock != 1 && mode == productfamilies::kSoldOutEstimateMode) {
        for (const auto& relation : VQCaseProductDao::findAll())
            caseProductUids.insert(relation->caseProductUid);
    }
    return productfamilies::isShownInMode(product, VQNTradeVersionControl::version(), mode, caseProductUids);
}

VQNProductAssist::Products VQNProductAssist::filterHiddenProductFromProducts(const Products& products)
{
    QHash<std::int64_t, std::int32_t> hidden; // the last row of a product wins
    for (const auto& option : VQProductOptionDao::findAll())
        hidden.insert(option->productUid, option->hideFromEShop);
    Products kept;
    for (const auto& product : products) {
        if (product && hidden.contains(product->uid) && hidden.value(product->uid) == 0)
            kept.append(product);
    }
    return kept;
}

std::shared_ptr<VQProduct> VQNProductAssist::filterByProductOption(const std::shared_ptr<VQProduct>& product)
{
    if (!product)
        return nullptr;
    if (const auto option = VQProductOptionDao::findProductOptionByProductUid(product->uid); option && option->hideFromEShop != 0)
        return nullptr;
    if (const auto typeOption = VQTypeOptionDao::findWithTypeUid(product->typeUid); typeOption && typeOption->hideFromClient)
        return nullptr;
    return product;
}
