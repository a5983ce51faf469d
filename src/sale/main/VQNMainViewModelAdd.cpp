// A tapped product or a ready-made request becomes a cart line.
#include "sale/main/VQNMainViewModel.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "devices/BlueToothManager.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/main/VQCustomerPointExchangeProductUIManager.h"
#include "sale/main/VQGuiderControl.h"
#include "sale/main/VQNBeautyGuiderControl.h"
#include "sale/order/VQOrder.h"
#include "sale/retail/RetailPrompts.h"

using namespace retailprompts;

namespace {

bool isWeighedProduct(const VQProduct& product)
{
    return product.cookHouse3.compare(QStringLiteral("y"), Qt::CaseInsensitive) == 0;
}

} // namespace

void VQNMainViewModel::tapProductWithProduct(const ProductPtr& product)
{
    if (!product)
        return;
    const std::int64_t mode = modeStatus.get();
    if (product->isMixedSale() && mode != 1 && mode != 2) {
        refuse(product->name + text("是混售商品"));
        return;
    }
    selectedProduct = product;
    ++tapSerial_;
    pendingWeight_.reset();
    const auto engine = orderManager.get();
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    const double already = VQNOrderAssist::getOrderProductQuantity(product->uid, order.get());

    switch (mode) {
    case 1:
    case 9:
    case 2:
        break;
    case 3:
    case 8:
        if (popupModifyStockControllerBlock)
            popupModifyStockControllerBlock(product);
        return;
    case 4:
        tapProductForFlowIn(product);
        return;
    case 6:
        if (product->isCaseProduct) {
            refuse(text("原材料配方成品不能估清"));
            return;
        }
        if (popupModifyStockControllerBlock)
            popupModifyStockControllerBlock(product);
        return;
    case 7:
        tapProductForBooking(product);
        return;
    case 10:
        tapProductForPurchasing(product);
        return;
    default:
        return;
    }

    // The quantity a tap adds: one, or the whole stock when less than one
    // unit is left and stock limits sales; then the timed-service minimum.
    double quantity = 1;
    if (mode != 2 && VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get())) {
        const double stock = product->stock.isNaN() ? 0 : product->stock.doubleValue();
        if (stock > 0 && stock < 1)
            quantity = stock;
    }
    const bool dining = VQNTradeVersionControl::isDiningVersionDisplayType();
    if (dining)
        quantity = VQProductServiceControl::loadProductMinConsumptionQuantity(*product, quantity, already);

    // The stock test is made for what is really added.
    if (mode != 2 && !VQNOrderAssist::canBuy(*product, mode == 1, quantity, already, order.get())) {
        refuse(text("该商品库存不足，无法购买"));
        return;
    }

    const bool required = VQNProductAttributePackageManager::hasRequiredWithProduct(product.get());
    if (!dining && isWeighedProduct(*product) && BlueToothManager::isAvailable()) {
        if (!processCurrentProduct(product, true))
            getStringFromBlueTooth();
        return;
    }
    if (processCurrentProduct(product, false))
        return;
    if (required) {
        if (popupProductAttributeSelectViewBlock)
            popupProductAttributeSelectViewBlock(product);
        return;
    }
    VQSummaryItem request;
    auto copy = std::make_shared<VQProduct>(*product);
    request.productUid = copy->uid;
    request.product = copy;
    request.quantity = quantity;
    request.discount = platform::Decimal(100);
    request.sellPrice = VQCurrentProductManager::getCurrentProductHasPrice(product.get());
    if (dining && VQGuiderControl::useNewGuideData()
        && VQOptionDao::statusForKey(QStringLiteral("OptionSelectedGuiderApplyNextProduct"), false) && engine) {
        const QList<std::int64_t> allowed = VQNBeautyGuiderControl::getFilterGuiderUidProductWithProductUid(
            product->uid, engine->getBeautyGuiderUids());
        request.guidersCommissionData = VQNBeautyGuiderControl::getBeautyGuiderCommissionDataWithGuiderUids(
            allowed, VQProductServiceControl::hasProductServiceWithProduct(*copy));
    }
    addItemForProduct(request);
}

void VQNMainViewModel::tapProductWithSummaryItem(const VQSummaryItem& summaryItem)
{
    pendingWeight_.reset();
    if (!summaryItem.product)
        return;
    const auto engine = orderManager.get();
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    const double already = VQNOrderAssist::getOrderProductQuantity(summaryItem.productUid, order.get());
    if (!VQNOrderAssist::canBuy(*summaryItem.product, modeStatus.get() == 1, summaryItem.quantity, already,
                                order.get())) {
        refuse(text("该商品库存不足，无法购买"));
        return;
    }
    addItemForProduct(summaryItem);
}

void VQNMainViewModel::addItemForProduct(const VQSummaryItem& summaryItem)
{
    auto request = std::make_shared<VQSummaryItem>(summaryItem);
    // The attribute chooser adds one; a weighed product keeps its weight through it.
    if (pendingWeight_ && pendingWeight_->productUid == request->productUid) {
        request->quantity = pendingWeight_->quantity;
        pendingWeight_.reset();
    }
    QPointer<VQNMainViewModel> self(this);
    VQCustomerPointExchangeProductUIManager::verifyPopupCustomerPointExchangeProductUIWithSummaryItems(
        {request}, orderManager.get(), [self, request](bool) {
            if (self)
                self->processPromotion(*request);
        });
}

void VQNMainViewModel::processPromotion(VQSummaryItem summaryItem)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    engine->actualAddToSalesListFromSummaryItem(summaryItem);
    refreshCart();
}

void VQNMainViewModel::refreshComputePromotion()
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    engine->refreshComputePromotion();
    refreshCart();
}
