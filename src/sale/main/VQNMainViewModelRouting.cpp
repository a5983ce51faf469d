// A tap on the grid, narrowed down to the one product meant.
#include "sale/main/VQNMainViewModel.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductOption.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQType.h"
#include "devices/VQSoundService.h"
#include "passes/VQLocalPassProductPromotion.h"
#include "platform/dispatch/DispatchQueue.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/VQNProductAssist.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/main/VQNBeautyGuiderControl.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/retail/RetailPrompts.h"

using namespace retailprompts;

void VQNMainViewModel::didSelectProductWithIndexRow(std::int64_t row)
{
    const std::int64_t index = selectedTypeIndex.get();
    if (index == kNotFound || index < 0 || index >= types.size())
        return;
    const std::shared_ptr<VQType> category = types.at(index);
    if (row < 0 || row >= products.size())
        return;
    const Element entry = products.at(row);
    if (auto combo = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry)) {
        if (popupNewPromotionComboViewBlock)
            popupNewPromotionComboViewBlock(combo);
        return;
    }
    const bool guiderPage = VQNBeautyGuiderControl::hasShowDefaultAccessToGuideInterface();
    if (auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry)) {
        if (guiderPage) {
            if (popupGuiderCommissionViewBlock)
                popupGuiderCommissionViewBlock(offer->product);
            return;
        }
        didSelectProductWithProduct(offer->product, kTileTap);
        return;
    }
    const auto product = std::dynamic_pointer_cast<VQProduct>(entry);
    if (!product)
        return;
    if (product->uid == 0) {
        // The add-product tile is never a product to sell.
        if (popupNewProductBlock && category)
            popupNewProductBlock(category->uid);
        return;
    }
    if (guiderPage) {
        if (popupGuiderCommissionViewBlock)
            popupGuiderCommissionViewBlock(product);
        return;
    }
    didSelectProductWithProduct(product, kTileTap);
}

void VQNMainViewModel::didSelectProductWithProduct(const Element& entry, std::int32_t selectProductType)
{
    platform::dispatchGlobal([] { VQSoundService::playSound(VQSoundService::Unlock); });
    if (auto combo = std::dynamic_pointer_cast<VQPromotionComboGroup>(entry)) {
        const std::int64_t mode = modeStatus.get();
        if (mode == 1 || mode == 2 || mode == 9)
            didSelectPromotionComboGroup(combo);
        return;
    }
    ProductPtr product;
    if (auto offer = std::dynamic_pointer_cast<VQLocalPassProductPromotion>(entry)) {
        if (selectProductType == kTileTap) {
            // Its product goes on as a tile tap at its own price (one sound per tap).
            product = offer->product;
            selectProductType = kTileTap;
        } else {
            product = VQProductDao::findByUid(offer->productUid);
            if (!product)
                return;
            product->sellingPrice = offer->price;
        }
    } else {
        product = std::dynamic_pointer_cast<VQProduct>(entry);
    }
    if (!product)
        return;

    QPointer<VQNMainViewModel> self(this);
    Completion finish = [self](const ProductPtr& chosen, std::int32_t type) {
        if (self)
            self->processDidSelectProduct(chosen, type);
    };
    if (!product->attribute5.isEmpty()) {
        processDidSelectProductForMultipleSpecifications(product, selectProductType, finish);
        return;
    }
    Completion thenSpu = [self, finish](const ProductPtr& chosen, std::int32_t type) {
        if (self)
            self->processDidSelectProductForMultipleSpecifications(chosen, type, finish);
    };
    processDidSelectProductForClothing(product, selectProductType, thenSpu);
}

void VQNMainViewModel::processDidSelectProductForClothing(const ProductPtr& product, std::int32_t selectProductType,
                                                          Completion completion)
{
    if (!product || !completion)
        return;
    const bool counting = VQModeStatusHelper::getModeStatus() == 3;
    if (product->preBarcode.isEmpty() || counting) {
        completion(product, selectProductType);
        return;
    }
    Products list;
    for (const auto& candidate : VQProductDao::findByPreCode(product->preBarcode).value_or(Products()))
        if (candidate && candidate->typeUid == product->typeUid && candidate->preBarcode == product->preBarcode)
            list.append(candidate);
    if (list.size() <= 1) {
        completion(list.isEmpty() ? product : list.first(), selectProductType);
        return;
    }
    if (popupSelectProductControllerBlock)
        popupSelectProductControllerBlock(modeStatus.get() == 1, selectProductType, orderManager.get(),
                                          VQNProductAssist::sortProductList(list), std::move(completion));
}

void VQNMainViewModel::processDidSelectProductForMultipleSpecifications(const ProductPtr& product,
                                                                        std::int32_t selectProductType,
                                                                        Completion completion)
{
    if (!product || !completion)
        return;
    if (VQModeStatusHelper::isCountMode() || product->attribute5.isEmpty()) {
        completion(product, selectProductType);
        return;
    }
    Products list;
    for (const auto& candidate : VQProductDao::findBySPU(product->attribute5).value_or(Products())) {
        if (!candidate)
            continue;
        const auto option = VQProductOptionDao::findProductOptionByProductUid(candidate->uid);
        if (option && option->hideFromEShop == 1)
            continue;
        list.append(candidate);
    }
    if (list.size() <= 1) {
        completion(product, selectProductType);
        return;
    }
    if (popupSelectProductControllerBlock)
        popupSelectProductControllerBlock(modeStatus.get() == 1, selectProductType, orderManager.get(),
                                          VQNProductAssist::sortProductList(list), std::move(completion));
}

void VQNMainViewModel::processDidSelectProduct(const ProductPtr& product, std::int32_t selectProductType)
{
    if (!product)
        return;
    bool online = false;
    if (shoppingCartViewModel && shoppingCartViewModel->orderNotice.get())
        online = true;
    else if (const auto engine = orderManager.get(); engine && engine->payFlag > 0)
        online = true;
    if (online) {
        refuse(text("网络订单商品不能添加商品"));
        return;
    }
    if (selectProductType != kTileTap)
        tapProductPhotoWithProduct(product);
    else
        tapProductWithProduct(product);
}
