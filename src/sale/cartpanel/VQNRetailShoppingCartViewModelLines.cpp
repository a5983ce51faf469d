// The list side of the retail cart view model: rows, the rules behind the
// steppers, row taps and line editing, the member bar and coupons, clearing.
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQCaseProductManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductServiceControl.h"
#include "catalog/VQProductStock.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/cartpanel/VQNRetailCartPendingServices.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QPointer>

#include <cmath>

namespace retailcartlines_detail {

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void alertWithOK(const char* message)
{
    platform::Prompts::shared().alert({QString(), tr(message), {{tr("OK")}}}, [](int) {});
}

// The unpack answer's stocks written into the products of the cart's lines;
// nothing is stored.
void refreshShoppingCartStock(const VQOrderManager& engine, const std::optional<VQPackAndUnpackControl::StockList>& stocks)
{
    if (!stocks)
        return;
    const auto lines = engine.resItems();
    for (const auto& stock : *stocks) {
        if (!stock)
            continue;
        for (const auto& line : lines) {
            if (line && line->productUid == stock->productUid) {
                if (const auto product = line->product())
                    product->stock = stock->stock;
            }
        }
    }
}

} // namespace retailcartlines_detail

// ---- Rows ----

int VQNRetailShoppingCartViewModel::numberOfRowsInSection(int) const
{
    switch (mode()) {
    case 1:
    case 2: {
        const auto engine = orderManager.get();
        return engine ? static_cast<int>(engine->itemCount()) : 0;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        return modeDataList ? static_cast<int>(modeDataList->size()) : 0;
    default:
        return 0;
    }
}

std::shared_ptr<VQItem> VQNRetailShoppingCartViewModel::itemAtRow(int row) const
{
    const auto engine = orderManager.get();
    if (!engine || row < 0 || row >= engine->itemCount())
        return nullptr;
    return engine->itemAtIndex(row);
}

std::optional<VQModeDataEntry> VQNRetailShoppingCartViewModel::modeDataAtRow(int row) const
{
    if (!modeDataList || row < 0 || row >= modeDataList->size())
        return std::nullopt;
    return modeDataList->at(row);
}

void VQNRetailShoppingCartViewModel::verifyCanModifyQuantity(const std::shared_ptr<VQItem>& item, double increment,
                                                             std::function<void(bool)> completion)
{
    const auto engine = orderManager.get();
    const auto product = item ? item->product() : nullptr;
    if (!engine || !product) {
        completion(true);
        return;
    }
    if (product->isCaseProduct) {
        // A case product is judged by one unit, whatever was typed.
        const auto order = engine->getOrder();
        if (VQCaseProductManager::caseProductCanBuy(product->uid, order.get(), 1)) {
            completion(true);
        } else {
            retailcartlines_detail::alertWithOK("购买数量不能超过最大库存");
            completion(false);
        }
        return;
    }
    const std::weak_ptr<VQOrderManager> weakEngine = engine;
    VQPackAndUnpackControl::verifyCanBuyProduct(
        product, increment,
        [weakEngine](std::int64_t productUid, const std::function<void(double)>& reply) {
            const auto current = weakEngine.lock();
            const auto order = current ? current->getOrder() : nullptr;
            reply(VQNOrderAssist::getOrderProductQuantity(productUid, order.get()));
        },
        [weakEngine](const std::optional<VQPackAndUnpackControl::StockList>& stocks) {
            if (const auto current = weakEngine.lock())
                retailcartlines_detail::refreshShoppingCartStock(*current, stocks);
        },
        [completion = std::move(completion)](bool canBuy, const std::optional<VQError>&) { completion(canBuy); });
}

bool VQNRetailShoppingCartViewModel::isProtectedItem(const VQItem& item) const
{
    const auto engine = orderManager.get();
    return engine && (engine->isModifyOrderNoticeItem(item) || engine->payFlag > 0);
}

void VQNRetailShoppingCartViewModel::showProtectedItemAlert() const
{
    retailcartlines_detail::alertWithOK("网络订单商品只能全部清空，不能修改");
}

void VQNRetailShoppingCartViewModel::changeItemQuantity(const std::shared_ptr<VQItem>& item,
                                                        const platform::Decimal& newQuantity,
                                                        std::function<void()> restoreStepper)
{
    using retailcartlines_detail::tr;
    if (!item)
        return;
    if (isProtectedItem(*item)) {
        showProtectedItemAlert();
        if (restoreStepper)
            restoreStepper();
        return;
    }
    const auto product = item->product();
    if (product && VQProductServiceControl::hasProductIsTiming(*product)) {
        const double minimum = VQProductServiceControl::loadProductMinConsumptionQuantity(*product, 1, 0);
        const double wanted = newQuantity.isNaN() ? 0 : newQuantity.doubleValue();
        if (minimum > std::trunc(wanted)) {
            if (restoreStepper)
                restoreStepper();
            QPointer<VQNRetailShoppingCartViewModel> self(this);
            platform::Prompts::shared().alert(
                {VQNProductAssist::getProductNameWithProduct(*product), VQProductServiceControl::loadProductMinTiming(*product),
                 {{tr("取消"), platform::Prompts::ButtonStyle::Cancel}, {tr("删除")}}},
                [self, item](int button) {
                    if (!self || button != 1)
                        return;
                    if (const auto engine = self->orderManager.get())
                        engine->removeItem(item);
                    self->refreshTableStatus.set(true);
                });
            return;
        }
    }
    modifyItemQuantityWithItem(item, newQuantity);
}

void VQNRetailShoppingCartViewModel::modifyNoSaleRowQuantity(const VQModeDataEntry& row,
                                                             const platform::Decimal& newQuantity)
{
    modifyShoppingCartData(row, newQuantity);
}

void VQNRetailShoppingCartViewModel::selectSupplierForRow(const VQModeDataEntry& row)
{
    if (selectSupplierBlock)
        selectSupplierBlock(row);
}

bool VQNRetailShoppingCartViewModel::didSelectRowAtIndexPath(const IndexPath& indexPath)
{
    if (isSaleOrRefund()) {
        const auto line = itemAtRow(indexPath.row());
        if (!line)
            return false;
        if (isProtectedItem(*line)) {
            showProtectedItemAlert();
            return true;
        }
        didSelectRowForSaleAtItem(line);
        return false;
    }
    if (const auto row = modeDataAtRow(indexPath.row()))
        didSelectRowForNoSale(*row);
    return false;
}

VQNRetailShoppingCartViewModel::StockCountHeaderTitles
VQNRetailShoppingCartViewModel::retailStockCountCellHeaderViewTitles() const
{
    using retailcartlines_detail::tr;
    StockCountHeaderTitles t{tr("条码"), tr("商品名"), QString(), QString(), QString()};
    switch (mode()) {
    case 3:
        t.additional = tr("原库存");
        t.quantity = tr("变更");
        break;
    case 4:
    case 10:
        t.additional = tr("单位");
        t.quantity = tr("数量");
        if (VQOptionDao::optionValueForKey(QStringLiteral("进货前先选择供货商")) == QStringLiteral("1"))
            t.supplier = tr("供应商");
        break;
    case 6:
    case 7:
        t.additional = tr("单位");
        t.quantity = tr("数量");
        break;
    case 8:
        t.additional = tr("原因");
        t.quantity = tr("数量");
        break;
    default:
        break;
    }
    return t;
}

// ---- Line editing ----

void VQNRetailShoppingCartViewModel::didSelectRowForSaleAtItem(const std::shared_ptr<VQItem>& item)
{
    if (didSelectRowForSaleBlock)
        didSelectRowForSaleBlock(item);
}

void VQNRetailShoppingCartViewModel::processModifyItemForSale(const std::shared_ptr<VQItem>& item, double incQuantity)
{
    if (const auto engine = orderManager.get())
        engine->traverseItem(item, incQuantity);
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::processDeleteItemForSale(const std::shared_ptr<VQItem>& item)
{
    if (const auto engine = orderManager.get())
        engine->removeItem(item);
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::modifyItemQuantityWithItem(const std::shared_ptr<VQItem>& item,
                                                                const platform::Decimal& newQuantity)
{
    if (!item)
        return;
    const double wanted = newQuantity.isNaN() ? 0 : newQuantity.doubleValue();
    if (const auto engine = orderManager.get())
        engine->traverseItem(item, wanted - item->quantity);
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::addSmallDigitalKeyboardToTextField(VQTextField* textField,
                                                                        const IndexPath& indexPath)
{
    if (addSmallDigitalKeyboardToTextFieldBlock)
        addSmallDigitalKeyboardToTextFieldBlock(textField, indexPath);
}

void VQNRetailShoppingCartViewModel::removeSmallDigitalKeyboard()
{
    if (removeSmallDigitalKeyboardBlock)
        removeSmallDigitalKeyboardBlock();
}

// ---- Member and coupons ----

void VQNRetailShoppingCartViewModel::processMember(const std::shared_ptr<VQMember>& chosen,
                                                   const std::optional<Cards>& customerShoppingCardList)
{
    if (const auto engine = orderManager.get()) {
        if (chosen) {
            // The same member again does not reprice the sale.
            if (engine->getMember() != chosen)
                engine->setMember(chosen);
        } else {
            engine->setMember(nullptr);
            engine->updateOrderAmount();
        }
        // With card choice at checkout the cards are picked on the pay screen.
        if (!VQUserConfigAssist::isSelectShoppingCard())
            engine->setCustomerShoppingCardList(customerShoppingCardList);
    }
    updateMember(chosen);
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::updateMember(const std::shared_ptr<VQMember>& value)
{
    using retailcartlines_detail::tr;
    member.set(value);
    chooseMemberViewHidden.set(true);
    memberViewHidden.set(true);
    if (value) {
        memberViewHidden.set(false);
        const auto engine = orderManager.get();
        std::shared_ptr<VQMember> shown = engine ? engine->getMember() : nullptr;
        if (!shown)
            shown = value;
        const auto twoPlaces = [](const platform::Decimal& d) {
            return VQDecimalPlaceControl::newDouble(d.isNaN() ? 0.0 : d.doubleValue(), 2);
        };
        memberName.set(QStringLiteral("%1:%2").arg(tr("姓名"), shown->name));
        memberPoint.set(QStringLiteral("%1:%2").arg(tr("积分"), twoPlaces(shown->point)));
        memberBalance.set(
            QStringLiteral("%1:%2%3").arg(tr("余额"), VQCurrentLocaleControl::getMoneySign(), twoPlaces(shown->money)));
    } else {
        chooseMemberViewHidden.set(false);
    }
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::refreshPromotionCoupons(const std::optional<Coupons>& coupons)
{
    if (member.get()) {
        promotionCoupons.set(coupons);
        couponQuantity.set(QString::number(coupons ? coupons->size() : 0));
        couponButtonImage.set(QStringLiteral("n_coupon_red"));
    } else {
        promotionCoupons.set(std::nullopt);
        couponQuantity.set(QStringLiteral("0"));
        couponButtonImage.set(QStringLiteral("n_coupon_gray"));
    }
}

void VQNRetailShoppingCartViewModel::refreshSelectCoupon()
{
    const bool red = member.get() && VQPromotionCouponHelper::isSelectPromotionCoupons();
    couponButtonImage.set(red ? QStringLiteral("n_coupon_red") : QStringLiteral("n_coupon_gray"));
}

void VQNRetailShoppingCartViewModel::pushMemberController()
{
    if (pushMemberControllerBlock)
        pushMemberControllerBlock();
}

void VQNRetailShoppingCartViewModel::pushMemberSearchController()
{
    if (pushMemberSearchControllerBlock)
        pushMemberSearchControllerBlock();
}

void VQNRetailShoppingCartViewModel::scan()
{
    if (popupScanControllerBlock)
        popupScanControllerBlock();
}

void VQNRetailShoppingCartViewModel::searchProduct(const QString& keyword)
{
    if (searchProductBlock)
        searchProductBlock(keyword);
}

void VQNRetailShoppingCartViewModel::coupon()
{
    if (pushCouponListController)
        pushCouponListController(promotionCoupons.get().value_or(Coupons()));
}

// ---- Clearing ----

void VQNRetailShoppingCartViewModel::clearShoppingCart()
{
    handOrderNoticeToShoppingCartManager();
    if (mode() != 1) {
        clearShoppingCartAuth();
        return;
    }
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kReduceCartLines, false, true,
        [self](std::shared_ptr<const VQCashier>) {
            if (self)
                self->clearShoppingCartAuth();
        },
        {});
}

void VQNRetailShoppingCartViewModel::clearShoppingCartAuth()
{
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    clearShoppingCartWithCompletion([self](bool cleared) {
        if (!self || !cleared)
            return;
        // The deposit goes only with the sale: a declined clear keeps it.
        self->reservationDeposit.set(nullptr);
        VQPromotionCouponHelper::clearPromotionCoupons();
        self->refreshSelectCoupon();
    });
}

void VQNRetailShoppingCartViewModel::resetShoppingCart()
{
    reservationDeposit.set(nullptr);
    clearForSale();
    VQPromotionCouponHelper::clearPromotionCoupons();
    refreshSelectCoupon();
}
