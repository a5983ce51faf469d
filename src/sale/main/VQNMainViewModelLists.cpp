// The category bar and the entries of the chosen category.
#include "sale/main/VQNMainViewModel.h"

#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "sale/VQNOperationModeControl.h"
#include "sale/VQNProductAssist.h"

#include <QSet>

namespace {

QString localized(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

bool validIndex(std::int64_t index, qsizetype count)
{
    return index != VQNMainViewModel::kNotFound && index >= 0 && index < count;
}

} // namespace

void VQNMainViewModel::loadProductTypeData()
{
    currType = nullptr;
    VQProductLoader::loadProductLoader();
    types = getValidTypesWithTypes(VQProductLoader::getTypes().value_or(Types()));
    if (!types.isEmpty() && types.first() && types.first()->uid == VQProductLoader::kAddTypeUid)
        lastSelectedTypeIndex = kNotFound;
}

void VQNMainViewModel::refreshProductTypeSelected()
{
    selectedTypeIndex.set(0);
    lastSelectedTypeIndex = 0;
    if (refreshProductTypeViewBlock)
        refreshProductTypeViewBlock();
}

void VQNMainViewModel::refreshProductViews(bool refresh)
{
    refreshProductViewSubject->send(refresh);
}

void VQNMainViewModel::checkRefershProductTypes()
{
    VQProductLoader::checkRefershProductTypes();
}

VQNMainViewModel::Types VQNMainViewModel::getValidTypesWithTypes(const Types& list)
{
    if (categoryType == -1) {
        processTypesAllWithTypes(list);
        return list;
    }
    Types result = getTypesWithCategoryType(categoryType, list);
    if (categoryType == 0)
        result.append(getTypesWithCategoryType(2, list));
    return result;
}

VQNMainViewModel::Types VQNMainViewModel::getTypesWithCategoryType(std::int64_t type, const Types& list)
{
    Types result;
    for (const auto& category : list) {
        if (!category)
            continue;
        const bool pass = isPassProductCategoryType(*category);
        if ((type == 3 || type == 4) && pass) {
            processTypeWithType(category);
            result.prepend(category);
        }
        if (pass)
            continue;
        if (category->categoryType == 4) {
            if (type == 3 || type == 1)
                result.append(category);
        } else if (category->categoryType == type) {
            result.append(category);
        }
    }
    return result;
}

void VQNMainViewModel::processTypesAllWithTypes(const Types& list)
{
    for (const auto& category : list) {
        if (!category || !isPassProductCategoryType(*category))
            continue;
        if (VQNTradeVersionControl::isArtTrainVersion())
            category->name = localized("全部课程");
        else if (VQNTradeVersionControl::isBeautyVersion())
            category->name = localized("全部次卡");
        else
            category->name = localized("次卡");
        return;
    }
}

void VQNMainViewModel::processTypeWithType(const std::shared_ptr<VQType>& type)
{
    if (type)
        type->name = localized("全部");
}

bool VQNMainViewModel::isPassProductCategoryType(const VQType& type)
{
    if (type.uid != VQProductLoader::kPassProductTypeUid || type.categoryType != 0)
        return false;
    return type.name == QStringLiteral("次卡") || type.name.contains(localized("全部"))
        || type.name.contains(QStringLiteral("Per-use card"));
}

bool VQNMainViewModel::isServiceAndPassProductCategory() const
{
    if (!currType)
        return false;
    const std::int64_t kind = currType->categoryType;
    return kind == 1 || kind == 3 || kind == 4;
}

std::optional<VQNMainViewModel::Elements> VQNMainViewModel::getDatasFromType()
{
    const std::int64_t index = selectedTypeIndex.get();
    if (!validIndex(index, types.size()))
        return std::nullopt;
    const std::shared_ptr<VQType> category = types.at(index);
    currType = category;
    if (!category)
        return std::nullopt;
    if (VQOptionDao::isDisplaySecondProductType()) {
        const Types seconds = VQProductLoader::secondTypesByTypeUid(category->uid);
        if (!seconds.isEmpty())
            return getProductsBySelectedSecondLevelType(seconds);
    }
    return actualGetDatasFromType(category);
}

std::optional<VQNMainViewModel::Elements> VQNMainViewModel::getDatasFromPrimaryType()
{
    const std::int64_t index = selectedTypeIndex.get();
    if (!validIndex(index, types.size()))
        return std::nullopt;
    currType = types.at(index);
    if (!currType)
        return std::nullopt;
    return actualGetDatasFromType(currType);
}

std::optional<VQNMainViewModel::Elements> VQNMainViewModel::actualGetDatasFromType(const std::shared_ptr<VQType>& type)
{
    if (!type)
        return std::nullopt;
    const Elements list = VQProductLoader::productsByTypeUid(type->uid);
    if (type->uid == VQProductLoader::kComboTypeUid)
        return list;
    const std::optional<Elements> entries = getProductsBySelectedTypeWithProducts(list);
    if (!entries)
        return std::nullopt;

    // Entries sold through a pass product that is missing or over today drop out.
    Products plain;
    QList<std::shared_ptr<VQLocalPassProductPromotion>> offers;
    for (const Element& entry : *entries) {
        if (auto product = std::dynamic_pointer_cast<VQProduct>(entry))
            plain.append(product);
        else if (auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry))
            offers.append(offer);
    }
    QSet<const VQObject*> kept;
    for (const auto& product : VQNProductAssist::filterPassproductsEnableWithProducts(plain))
        kept.insert(product.get());
    for (const auto& offer : VQNProductAssist::filterPassproductsEnableWithProducts(offers))
        kept.insert(offer.get());
    Elements result;
    for (const Element& entry : *entries) {
        const bool filtered = std::dynamic_pointer_cast<VQProduct>(entry)
            || std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry);
        if (!filtered || kept.contains(entry.get()))
            result.append(entry);
    }
    return result;
}

std::optional<VQNMainViewModel::Elements>
VQNMainViewModel::getProductsBySelectedTypeWithProducts(const std::optional<Elements>& list)
{
    const std::int64_t index = selectedTypeIndex.get();
    if (!validIndex(index, types.size()) || !types.at(index))
        return std::nullopt;
    const std::shared_ptr<VQType> category = types.at(index);
    Elements result;
    if (category->uid != 0 && list)
        result = processArtTrainProductWityCategoryType(category, categoryType, list).value_or(Elements());
    const bool addTile = VQUserConfigAssist::isChainStoreAddProduct()
        && VQCashierAuthControl::hasCashierAuthWithAuthID(kAddProductAuthID) && VQNOperationModeControl::isSaleMode()
        && !VQAppContext::getIsSelfHelp() && !isServiceAndPassProductCategory()
        && category->uid != VQProductLoader::kComboTypeUid && category->uid != VQProductLoader::kPassProductTypeUid;
    if (addTile) {
        auto tile = std::make_shared<VQProduct>();
        tile->uid = 0;
        result.append(tile);
    }
    products = result;
    return result;
}

std::optional<VQNMainViewModel::Elements> VQNMainViewModel::getProductsBySelectedSecondLevelType(const Types& secondLevelTypes)
{
    const std::int64_t index = selectedSecondLevelTypeIndex.get();
    if (!validIndex(index, secondLevelTypes.size()) || !secondLevelTypes.at(index))
        return std::nullopt;
    return VQProductLoader::productsByTypeUid(secondLevelTypes.at(index)->uid);
}

std::optional<VQNMainViewModel::Elements> VQNMainViewModel::processArtTrainProductWityCategoryType(
    const std::shared_ptr<VQType>& type, std::int64_t categoryType, const std::optional<Elements>& findedProducts)
{
    if (!findedProducts || findedProducts->isEmpty())
        return std::nullopt;
    if (!VQNTradeVersionControl::isArtTrainVersion() || !type || type->categoryType != 4)
        return findedProducts;
    Elements result;
    if (categoryType != 3 && categoryType != 1)
        return result;
    for (const Element& entry : *findedProducts) {
        const auto product = std::dynamic_pointer_cast<VQProduct>(entry);
        if (product && VQProductLoader::passProductPromotionByProductUid(product->uid))
            result.append(entry);
    }
    return result;
}

VQNMainViewModel::Elements VQNMainViewModel::sortProductList(const Elements& list)
{
    return VQProductLoader::sortProductList(list);
}

QString VQNMainViewModel::getTypeAndSecondLevelTypeNameText() const
{
    const std::int64_t index = selectedTypeIndex.get();
    if (!validIndex(index, types.size()) || !types.at(index))
        return QString(QLatin1String(""));
    const std::shared_ptr<VQType> category = types.at(index);
    QString text = category->name.isNull() ? QString(QLatin1String("")) : category->name;
    const VQTypeDao::List seconds = VQTypeDao::findSecondProductTypesWithTypeUid(category->uid);
    const std::int64_t second = selectedSecondLevelTypeIndex.get();
    if (!seconds.isEmpty() && validIndex(second, seconds.size()) && seconds.at(second))
        text += QStringLiteral(" > ") + seconds.at(second)->name;
    return text;
}
