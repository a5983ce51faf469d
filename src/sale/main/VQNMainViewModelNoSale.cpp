// The no-sale side of the dining screen's taps: entries of the transfer-in,
// purchasing and goods-order lists, the units a count uses, the purchase
// confirmation, new categories, and the tap on a product's photo.
#include "sale/main/VQNMainViewModel.h"

#include "account/rights/VQCashierAuthControl.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQProductUnitHelper.h"
#include "catalog/device/VQNProductCategory.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQOptionControl.h"
#include "sale/cart/VQNItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastCartPendingServices.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/main/VQGuiderControl.h"
#include "sale/main/VQNBeautyGuiderControl.h"
#include "sale/retail/MainScreenChecks.h"
#include "sale/retail/RetailPrompts.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQFlowIn.h"
#include "stock/VQModeDatasHelper.h"
#include "stock/VQNPurchasingHelper.h"

#include <QPointer>

#include <variant>

using namespace retailprompts;

namespace {

constexpr std::int64_t kOpenStockCountRight = 1369619075620456481LL; // 明盘

// The unit uid of an entry of the given mode's list, 0 when the entry is of
// another kind or the mode's entries carry no unit.
std::int64_t unitOfEntry(const VQModeDataEntry& entry, std::int64_t mode, std::int64_t productUid)
{
    if (mode == 3) {
        if (const auto* count = std::get_if<std::shared_ptr<VQCount>>(&entry); count && *count && (*count)->uid == productUid)
            return (*count)->productUnitUid;
        return 0;
    }
    if (const auto* flowIn = std::get_if<std::shared_ptr<VQFlowIn>>(&entry);
        flowIn && *flowIn && (*flowIn)->productUid == productUid)
        return (*flowIn)->productUnitUid;
    if (const auto* booking = std::get_if<std::shared_ptr<VQBookingItem>>(&entry);
        booking && *booking && (*booking)->productUid == productUid)
        return (*booking)->productUnitUid;
    if (const auto* audit = std::get_if<std::shared_ptr<VQAuditStockRecord>>(&entry);
        audit && *audit && (*audit)->productUid == productUid)
        return (*audit)->productUnitUid;
    return 0;
}

} // namespace

// ---- No-sale entries ----

void VQNMainViewModel::tapProductForFlowIn(const ProductPtr& product)
{
    if (!product || !shoppingCartManager)
        return;
    shoppingCartManager->addDefaultShoppingCartData(product, modeStatus.get(), platform::Decimal(1),
                                                    VQProductUnitHelper::getDefaultProductUnitWithProductUid(product->uid),
                                                    nullptr, nullptr);
}

void VQNMainViewModel::tapProductForPurchasing(const ProductPtr& product)
{
    if (!product || !shoppingCartManager)
        return;
    std::shared_ptr<VQNSupplier> supplier;
    if (modeStatus.get() == 10 && shoppingCartViewModel)
        supplier = shoppingCartViewModel->defaultSupplier.get();
    shoppingCartManager->addDefaultShoppingCartData(product, modeStatus.get(), platform::Decimal(1),
                                                    VQProductUnitHelper::getDefaultProductUnitWithProductUid(product->uid),
                                                    nullptr, supplier);
}

void VQNMainViewModel::tapProductForBooking(const ProductPtr& product)
{
    if (!product || !shoppingCartManager)
        return;
    double quantity = 0;
    double giftQuantity = 0;
    const std::shared_ptr<VQModeDataList> list = shoppingCartViewModel ? shoppingCartViewModel->modeDataList : nullptr;
    VQModeDatasHelper::getNoSaleModeQuantityWithProduct(*product, &quantity, &giftQuantity, nullptr,
                                                        list ? *list : VQModeDataList());
    quantity += 1;
    std::shared_ptr<VQProductUnit> unit;
    if (const std::shared_ptr<VQBookingItem> line = shoppingCartManager->getBookingItemWithProductUid(product->uid))
        unit = VQProductUnitDao::findByUid(line->productUnitUid);
    shoppingCartManager->addShoppingCartData(product, modeStatus.get(), mainscreen::lfDecimal(quantity),
                                             mainscreen::lfDecimal(giftQuantity), unit, nullptr, nullptr);
}

std::shared_ptr<VQProductUnit> VQNMainViewModel::getProductUnit(const ProductPtr& product)
{
    if (!product)
        return nullptr;
    std::shared_ptr<VQProductUnitExchange> chosen;
    for (const auto& exchange : VQProductUnitExchangeDao::findByProductUid(product->uid)) {
        if (exchange && exchange->isStockTaking == 1)
            chosen = exchange;
    }
    return chosen ? VQProductUnitDao::findByUid(chosen->productUnitUid) : nullptr;
}

std::shared_ptr<VQProductUnit> VQNMainViewModel::getNoSaleModeProductUnitWithProduct(const ProductPtr& product)
{
    const std::int64_t mode = modeStatus.get();
    if (!product || !shoppingCartViewModel || !shoppingCartViewModel->modeDataList)
        return nullptr;
    if (mode != 3 && mode != 4 && mode != 5 && mode != 6 && mode != 7 && mode != 10)
        return nullptr;
    std::int64_t unitUid = 0;
    for (const VQModeDataEntry& entry : *shoppingCartViewModel->modeDataList) {
        unitUid = unitOfEntry(entry, mode, product->uid);
        if (unitUid != 0)
            break;
    }
    return unitUid == 0 ? nullptr : VQProductUnitDao::findByUid(unitUid);
}

// ---- Purchase and categories ----

void VQNMainViewModel::purchasing()
{
    if (!shoppingCartViewModel)
        return;
    const VQModeDataList lines = shoppingCartViewModel->modeDataList ? *shoppingCartViewModel->modeDataList
                                                                     : VQModeDataList();
    QString info;
    if (shoppingCartViewModel->pendingServices)
        info = shoppingCartViewModel->pendingServices->totalInfoStringWithFlowIns(lines);
    const bool mayConfirm = VQCashierAuthControl::hasCashierAuthWithAuthID(mainscreen::kConfirmPurchaseRight);
    QPointer<VQNMainViewModel> self(this);
    ask(text(mayConfirm ? "确认进货" : "提交进货"), info, text("取消"), {text("确定")}, [self](int index) {
        if (!self)
            return;
        if (index != 1) {
            VQNPurchasingHelper::resetAdvancePaymentAndRemarks();
            return;
        }
        platform::Decimal paid(0);
        QString remarks = QStringLiteral("");
        VQNPurchasingHelper::getAdvancePayment(&paid, &remarks);
        // The right held at this moment decides.
        const bool confirmationRequired
            = !VQCashierAuthControl::hasCashierAuthWithAuthID(mainscreen::kConfirmPurchaseRight);
        // The cart panel sends it; a refusal keeps the list and the stored amount.
        VQNRepastShoppingCartViewModel* cart = self->shoppingCartViewModel.data();
        if (cart && cart->pendingServices)
            cart->pendingServices->requestFlowInWithStore(*cart, nullptr, confirmationRequired ? 1 : 0, paid, remarks);
    });
}

void VQNMainViewModel::addCategorys(const QStringList& names)
{
    const std::int64_t type = categoryType == -1 ? 0 : categoryType;
    const auto categories = VQNProductCategory::categoriesWithNames(names, type);
    QPointer<VQNMainViewModel> self(this);
    VQNMainHttpManager::requestAddCategory(
        categories,
        [self] {
            if (!self)
                return;
            refuse(text("新增分类成功"));
            self->refreshProductViews(true);
        },
        [](const VQError&) {});
}

// ---- Photo tap ----

void VQNMainViewModel::tapProductPhotoWithProduct(const ProductPtr& product)
{
    if (!product)
        return;
    if (shoppingCartViewModel)
        shoppingCartViewModel->refreshTableStatus.set(true);
    const std::int64_t mode = modeStatus.get();
    if (product->isMixedSale() && mode != 1 && mode != 2) {
        refuse(product->name + text("是混售商品"));
        return;
    }
    if (mode == 1 || mode == 2 || mode == 9) {
        if (VQAppContext::getIsSelfHelp()
            && !VQOptionDao::statusForKey(QStringLiteral("OptionTapProductImageIntoDetailOnSelpHelp"), true)) {
            tapProductWithProduct(product);
            return;
        }
        const std::shared_ptr<VQNItem> line = VQNItemAssist::getNItemWithProduct(product, product->sellingPrice);
        line->quantity = VQProductServiceControl::loadProductMinConsumptionQuantity(*product, 1, 0);
        const auto engine = orderManager.get();
        if (VQGuiderControl::useNewGuideData()
            && VQOptionDao::statusForKey(QStringLiteral("OptionSelectedGuiderApplyNextProduct"), false) && engine) {
            const QList<std::int64_t> allowed = VQNBeautyGuiderControl::getFilterGuiderUidProductWithProductUid(
                product->uid, engine->getBeautyGuiderUids());
            line->guidersCommissionData = VQNBeautyGuiderControl::getBeautyGuiderCommissionDataWithGuiderUids(
                allowed, VQProductServiceControl::hasProductServiceWithProduct(*product));
        }
        if (VQOptionControl::productCellDisplayType() == 3) {
            if (pushImmersedModeBlock)
                pushImmersedModeBlock(line);
        } else if (popupProductDetailControllerBlock) {
            popupProductDetailControllerBlock(line);
        }
        return;
    }
    if (mode == 6 && product->isCaseProduct) {
        refuse(text("原材料配方成品不能估清"));
        return;
    }
    if (mode == 3 && VQCashierAuthControl::hasCashierAuthWithAuthID(kOpenStockCountRight)) {
        countAtBookStock(product);
        return;
    }
    if (popupModifyStockControllerBlock)
        popupModifyStockControllerBlock(product);
}

void VQNMainViewModel::countAtBookStock(const ProductPtr& product)
{
    // The unit of the product's count entry, if any, is the unit the count keeps.
    std::shared_ptr<VQProductUnit> unit = getNoSaleModeProductUnitWithProduct(product);
    const std::shared_ptr<VQProductUnit> base = VQProductUnitHelper::getBaseProductUnitWithProductUid(product->uid);
    const std::shared_ptr<VQProductUnit> chosen = getProductUnit(product);
    platform::Decimal quantity = product->stock.isNaN() ? platform::Decimal(0) : product->stock;
    if (chosen) {
        const auto e1 = base ? VQProductUnitExchangeDao::findByProductUnitUid(base->uid, product->uid) : nullptr;
        const auto e2 = VQProductUnitExchangeDao::findByProductUnitUid(chosen->uid, product->uid);
        // An exchange of 0 or none leaves the book stock unconverted.
        if (e1 && e2 && !e1->exchangeQuantity.isNaN() && !e2->exchangeQuantity.isNaN()
            && e1->exchangeQuantity > platform::Decimal(0) && e2->exchangeQuantity > platform::Decimal(0)) {
            quantity = quantity * (e1->exchangeQuantity / e2->exchangeQuantity);
            // The entry keeps the unit its quantity is counted in.
            unit = chosen;
        }
    }
    if (shoppingCartManager) {
        const std::int64_t mode = shoppingCartViewModel ? shoppingCartViewModel->modeStatus.get() : modeStatus.get();
        shoppingCartManager->modifyShoppingCartData(product, mode, quantity, platform::Decimal(0), unit, nullptr,
                                                    nullptr);
    }
    reloadProductByUid.set(QString::number(product->uid));
}
