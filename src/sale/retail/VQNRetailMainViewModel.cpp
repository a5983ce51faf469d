#include "sale/retail/VQNRetailMainViewModel.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/VQWipeData.h"
#include "sync/SyncNotices.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQNProductAttributePackageManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductAttributeDao.h"
#include "catalog/VQProductServiceControl.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "devices/BlueToothManager.h"
#include "devices/VQSoundService.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sale/retail/MainScreenChecks.h"
#include "sale/retail/RetailPrompts.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <utility>

namespace retailvm_detail {


using Prompts = platform::Prompts;



bool isScaleProduct(const VQProduct& product)
{
    return !product.cookHouse3.isEmpty() && product.cookHouse3.compare(QStringLiteral("y"), Qt::CaseInsensitive) == 0;
}


} // namespace retailvm_detail

using namespace retailvm_detail;
using namespace retailprompts;

VQNRetailMainViewModel::VQNRetailMainViewModel(QObject* parent)
    : QObject(parent)
{
}

VQNRetailMainViewModel::~VQNRetailMainViewModel() = default;

// ---------------------------------------------------------------------------
// Set-up and checks before leaving the current work

void VQNRetailMainViewModel::initViewModel()
{
    VQWipeData::startNetServices();
}

void VQNRetailMainViewModel::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    if (shoppingCartViewModel) {
        auto* cart = shoppingCartViewModel.data();
        modeStatus.observe([cart](const std::int64_t& mode) { cart->modeStatus.set(mode); }, cart);
        orderManager.observe([cart](const std::shared_ptr<VQOrderManager>& engine) { cart->orderManager.set(engine); },
                             cart);
        member.observe([cart](const std::shared_ptr<VQMember>& value) { cart->member.set(value); }, cart);
    }
    // Throttled per type, so a cashier change is never lost to a notice of
    // another kind that follows it.
    QPointer<VQNRetailMainViewModel> self(this);
    syncThrottle_ = std::make_unique<mainscreen::SyncNoticeThrottle>(
        0.1,
        [self](const platform::Notification& notice) {
            if (self)
                self->syncNotification(notice);
        },
        this);
}

void VQNRetailMainViewModel::syncNotification(const platform::Notification& notification)
{
    if (notification.userInfo.isEmpty())
        return;
    if (notification.userInfo.value(SyncTypeKey).toLongLong() != mainscreen::kCashierSyncType)
        return;
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    if (!cashier)
        return;
    if (std::shared_ptr<VQCashier> fresh = VQCashierDao::findByCode(cashier->code))
        VQAppContext::setCashier(fresh);
}

void VQNRetailMainViewModel::canNextStepWithCompletionBlock(std::function<void(bool canNext)> completion)
{
    auto answer = [completion](bool value) {
        if (completion)
            completion(value);
    };
    const std::int64_t mode = modeStatus.get();
    if (mode == 1 || mode == 2) {
        if (!isOrderComplete()) {
            refuse(text(mode == 1 ? "请完成当前的收银操作" : "请完成当前的退货操作"));
            answer(false);
            return;
        }
        answer(true);
        return;
    }
    const bool noLines = !shoppingCartViewModel || !shoppingCartViewModel->modeDataList
        || shoppingCartViewModel->modeDataList->isEmpty();
    if (noLines) {
        answer(true);
        return;
    }
    if (mode == 3) {
        QPointer<VQNRetailMainViewModel> self(this);
        ask(text("提示"), text("当前盘点未提交，确定要退出吗"), text("取消"), {text("确定")}, [self, answer](int index) {
            if (!self || index != 1) {
                answer(false);
                return;
            }
            if (self->shoppingCartViewModel)
                self->shoppingCartViewModel->modeStatus.set(1);
            self->modeStatus.set(1);
            if (self->shoppingCartManager)
                self->shoppingCartManager->setModeStatus(1);
            VQModeStatusHelper::setModeStatus(1);
            if (self->shoppingCartManager)
                self->shoppingCartManager->actualClearForNOSale();
            answer(true);
        });
        return;
    }
    refuse(text("请完成当前的操作"));
    answer(false);
}

bool VQNRetailMainViewModel::isOrderComplete() const
{
    const auto engine = orderManager.get();
    return !engine || !engine->hasItem();
}

// ---------------------------------------------------------------------------
// Product to cart line

void VQNRetailMainViewModel::didSelectProductWithProduct(const ProductPtr& product)
{
    platform::dispatchGlobal([] { VQSoundService::playSound(VQSoundService::Unlock); });
    actualTapProduct(product);
}

void VQNRetailMainViewModel::actualTapProduct(const ProductPtr& product)
{
    if (!product)
        return;
    switch (modeStatus.get()) {
    case 1:
    case 2:
        processSaleOrRefund(product);
        return;
    case 3:
    case 4:
    case 7:
    case 8:
    case 10:
        if (popupModifyStockControllerBlock)
            popupModifyStockControllerBlock(product);
        return;
    case 6:
        if (product->isCaseProduct) {
            refuse(text("原材料配方成品不能估清"));
            return;
        }
        if (popupModifyStockControllerBlock)
            popupModifyStockControllerBlock(product);
        return;
    default:
        return;
    }
}

void VQNRetailMainViewModel::processSaleOrRefund(const ProductPtr& product)
{
    selectedProduct = product;
    ++pickSerial_;
    const auto engine = orderManager.get();
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    if (modeStatus.get() != 1) {
        processAddToShoppingCartForSaleOrRefund(product, 1);
        return;
    }
    const double stock = std::abs(product->stock.doubleValue());
    double quantity = (stock > 0 && stock <= 1) ? stock : 1;
    if (VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get()))
        quantity = 1;
    if (VQProductServiceControl::hasProductIsTiming(*product)) {
        const double inOrder = VQNOrderAssist::getOrderProductQuantity(product->uid, order.get());
        quantity = VQProductServiceControl::loadProductMinConsumptionQuantity(*product, quantity, inOrder);
    }
    if (product->isCaseProduct) {
        if (VQCaseProductManager::caseProductCanBuy(product->uid, order.get(), 1)) {
            processAddToShoppingCartForSaleOrRefund(product, quantity);
            return;
        }
        refuse(text("购买数量不能超过最大库存"));
        return;
    }
    QPointer<VQNRetailMainViewModel> self(this);
    verifyCanBuyProduct(product, quantity, [self, product, quantity](bool canBuy) {
        if (self && canBuy)
            self->processAddToShoppingCartForSaleOrRefund(product, quantity);
    });
}

void VQNRetailMainViewModel::processAddToShoppingCartForSaleOrRefund(const ProductPtr& product, double quantity)
{
    const bool required = VQNProductAttributePackageManager::hasRequiredWithProduct(product.get());
    if (isScaleProduct(*product) && BlueToothManager::isAvailable()) {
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
    addToShoppingCart(std::make_shared<VQProduct>(*product), quantity,
                      VQCurrentProductManager::getCurrentProductHasPrice(product.get()), platform::Decimal(100));
}

bool VQNRetailMainViewModel::processCurrentProduct(const ProductPtr& product, bool ble)
{
    if (!VQProductAttributeDao::isCurrentByProductUid(product->uid))
        return false;
    const platform::Decimal price = VQCurrentProductManager::getCurrentProductHasPrice(product.get());
    if (VQCurrentProductManager::isCurrentProductHasPrice(product->uid))
        return false;
    const QString message = VQNProductAssist::getFulLProductNameWithProduct(*product) + text("是时价商品，当前价格是否为")
        + price.stringValue();
    QPointer<VQNRetailMainViewModel> self(this);
    const std::uint64_t pick = pickSerial_;
    ask(QString(), message, text("取消"), {text("更改"), text("确定")}, [self, ble, pick](int index) {
        // An answer that comes after another pick belongs to a product no longer chosen.
        if (self && self->pickSerial_ == pick)
            self->answerCurrentProductQuestion(index, ble);
    });
    return true;
}

void VQNRetailMainViewModel::getStringFromBlueTooth()
{
    QPointer<VQNRetailMainViewModel> self(this);
    const std::uint64_t pick = pickSerial_;
    const ProductPtr product = selectedProduct;
    BlueToothManager::getStringFromBlueToothWithCompletionBlock([self, pick, product](const QString& reading) {
        platform::dispatchMain([self, pick, product, reading] {
            // The reading belongs to the product it was asked for; a later
            // pick or a mode change drops it.
            if (!self || self->pickSerial_ != pick || self->selectedProduct != product || !product)
                return;
            if (reading.isEmpty())
                return;
            const double raw = std::atof(reading.toLatin1().constData());
            const double weight = VQDecimalPlaceControl::getStringFromProcessFloatPoint(raw).toDouble();
            if (VQNProductAttributePackageManager::hasRequiredWithProduct(product.get())) {
                if (self->popupProductAttributeSelectViewBlock)
                    self->popupProductAttributeSelectViewBlock(product);
                return;
            }
            self->addToShoppingCart(std::make_shared<VQProduct>(*product), weight,
                                    VQCurrentProductManager::getCurrentProductHasPrice(product.get()),
                                    platform::Decimal(100));
        });
    });
}

void VQNRetailMainViewModel::addToShoppingCart(const ProductPtr& product, double quantity,
                                               const platform::Decimal& sellPrice, const platform::Decimal& discount)
{
    VQSummaryItem request;
    request.productUid = product->uid;
    request.product = product;
    request.quantity = quantity;
    request.discount = discount;
    request.sellPrice = sellPrice;
    addItemForProduct(request);
}

void VQNRetailMainViewModel::tapProductWithSummaryItem(const VQSummaryItem& summaryItem)
{
    const auto engine = orderManager.get();
    if (!engine || !summaryItem.product)
        return;
    const std::shared_ptr<VQOrder> order = engine->getOrder();
    const double inOrder = VQNOrderAssist::getOrderProductQuantity(summaryItem.productUid, order.get());
    if (!VQNOrderAssist::canBuy(*summaryItem.product, modeStatus.get() == 1, summaryItem.quantity, inOrder,
                                order.get())) {
        refuse(text("该商品库存不足，无法购买"));
        return;
    }
    addItemForProduct(summaryItem);
}

void VQNRetailMainViewModel::addItemForProduct(const VQSummaryItem& summaryItem)
{
    // The member's point exchange is asked by its own subsystem; until it is
    // present every request goes on unchanged.
    processPromotion(summaryItem);
}

void VQNRetailMainViewModel::processPromotion(VQSummaryItem summaryItem)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    engine->actualAddToSalesListFromSummaryItem(summaryItem);
    refreshCart();
}

void VQNRetailMainViewModel::modifyItemFromProductDetailView(const VQNItem& item, bool isManualDiscount)
{
    const auto engine = orderManager.get();
    if (!engine)
        return;
    const std::shared_ptr<VQItem> line = engine->findItemWithItemUid(item.itemUid);
    if (!line)
        return;
    if (isManualDiscount) {
        const QString manual = QStringLiteral("ITEM_MANUAL_DISCOUNT");
        line->discountTypes.append(manual);
        line->discount = item.discount;
        auto detail = std::make_shared<VQDiscountDetail>();
        detail->discountType = manual;
        detail->discountRate = item.discount;
        detail->discountAmount = line->productSellingPrice * (platform::Decimal(100) - item.discount)
            / platform::Decimal(100);
        line->discountDetails.append(detail);
    }
    line->guiderUids = item.guiderUids ? item.guiderUids : std::optional<QList<std::int64_t>>(QList<std::int64_t>());
    line->remark = item.remarks;
    line->existingRemark.clear();
    if (item.productAttributes) {
        const QJsonArray dicts = VQProductAttribute::productAttributeDictsFromProductAttributes(*item.productAttributes);
        for (const QJsonValue& dict : dicts)
            line->existingRemark.append(dict.toObject());
    }
    line->discount = item.discount;
    engine->traverseItem(line, item.quantity - item.originalQuantity);
    refreshCart();
}

void VQNRetailMainViewModel::refreshCart()
{
    if (shoppingCartViewModel)
        shoppingCartViewModel->refreshTableStatus.set(true);
}

// ---------------------------------------------------------------------------
// Time price, line changes, member

void VQNRetailMainViewModel::answerCurrentProductQuestion(int buttonIndex, bool ble)
{
    const ProductPtr product = selectedProduct;
    if (!product)
        return;
    if (buttonIndex == 1) {
        popupModifyCurrentProductPriceView(text("请修改时价商品价格"), 0, ble);
        return;
    }
    if (buttonIndex != 2)
        return;
    const platform::Decimal shown = VQCurrentProductManager::getCurrentProductHasPrice(product.get());
    VQCurrentProductManager::setCurrentProductHasPrice(product->uid, shown.stringValue());
    if (ble) {
        getStringFromBlueTooth();
        return;
    }
    addRightAway(product, shown);
}

void VQNRetailMainViewModel::addRightAway(const ProductPtr& product, const platform::Decimal& price)
{
    if (VQNProductAttributePackageManager::hasRequiredWithProduct(product.get())) {
        if (popupProductAttributeSelectViewBlock)
            popupProductAttributeSelectViewBlock(product);
        return;
    }
    addToShoppingCart(std::make_shared<VQProduct>(*product), 1, price, platform::Decimal(100));
}

void VQNRetailMainViewModel::popupModifyCurrentProductPriceView(const QString& message, std::int64_t modifyProductType,
                                                                bool ble)
{
    Prompts::TextPrompt prompt;
    prompt.message = message;
    prompt.placeholder = text("新商品价格");
    prompt.confirmTitle = text("确定");
    prompt.cancelTitle = text("取消");
    QPointer<VQNRetailMainViewModel> self(this);
    const std::uint64_t pick = pickSerial_;
    Prompts::shared().textPrompt(prompt, [self, ble, pick, modifyProductType](std::optional<QString> typed) {
        if (!self || self->pickSerial_ != pick || modifyProductType != 0)
            return;
        self->processModifyCurrentProductPriceForAddProduct(typed, ble);
    });
}

void VQNRetailMainViewModel::processModifyCurrentProductPriceForAddProduct(const std::optional<QString>& typed, bool ble)
{
    if (!typed)
        return;
    const ProductPtr product = selectedProduct;
    if (!product)
        return;
    QString entry = *typed;
    entry.remove(QLatin1Char('\n'));
    if (entry.isEmpty())
        entry = QStringLiteral("0");
    // One plain decimal number only: "18,5", "1.2.3" or "." never reach the store.
    if (!VQCurrentProductManager::isPriceText(entry)) {
        popupModifyCurrentProductPriceView(text("请修改时价商品价格"), 0, ble);
        return;
    }
    VQCurrentProductManager::setCurrentProductHasPrice(product->uid, entry);
    if (ble) {
        getStringFromBlueTooth();
        return;
    }
    addRightAway(product, platform::Decimal::fromString(entry));
}

void VQNRetailMainViewModel::verifyCanBuyProduct(const ProductPtr& product, double quantity,
                                                 std::function<void(bool canBuy)> completion)
{
    const auto engine = orderManager.get();
    const std::shared_ptr<VQOrder> order = engine ? engine->getOrder() : nullptr;
    VQPackAndUnpackControl::verifyCanBuyProduct(
        product, quantity,
        [order](std::int64_t productUid, const std::function<void(double)>& reply) {
            reply(VQNOrderAssist::getOrderProductQuantity(productUid, order.get()));
        },
        [engine](const std::optional<VQPackAndUnpackControl::StockList>& stocks) {
            if (engine && stocks)
                VQPackAndUnpackControl::refreshShoppingCartStock(*engine, *stocks);
        },
        [completion = std::move(completion)](bool canBuy, const std::optional<VQError>&) {
            if (completion)
                completion(canBuy);
        });
}

void VQNRetailMainViewModel::refreshMember()
{
    refreshComputePromotion();
}

void VQNRetailMainViewModel::refreshComputePromotion()
{
    if (const auto engine = orderManager.get())
        engine->refreshComputePromotion();
}
