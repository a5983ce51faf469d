#include "sale/cart/VQNShoppingCartManager.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "catalog/unpack/VQPackAndUnpackControl.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "members/VQShoppingCard.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQOrderNoticeDao.h"
#include "passes/VQPassProductManager.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"
#include "stock/VQBooking.h"
#include "stock/VQDiscardReason.h"
#include "stock/VQDiscardReasonDao.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"
#include "stock/VQNSupplier.h"

#include <QLoggingCategory>
#include <QStringList>

#include <charconv>
#include <utility>

Q_LOGGING_CATEGORY(lcCartManager, "ledrix.sale.cartmanager")

namespace vqnshoppingcartmanager_detail {

using platform::Decimal;
using platform::Prompts;

QString text(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

QString reasonThen(const char16_t* reason, const QString& suffix)
{
    return QStringLiteral("%1,%2").arg(text(reason), suffix);
}

// "取消" and "确定"; the completion learns whether "确定" was chosen.
void confirmAlert(const QString& message, std::function<void(bool)> completion)
{
    Prompts::Alert alert;
    alert.message = message;
    alert.buttons = {{text(u"取消"), Prompts::ButtonStyle::Cancel}, {text(u"确定"), Prompts::ButtonStyle::Default}};
    Prompts::shared().alert(alert, [completion = std::move(completion)](int index) { completion(index == 1); });
}

void noticeAlert(const QString& message, const QString& button)
{
    Prompts::Alert alert;
    alert.message = message;
    alert.buttons = {{button, Prompts::ButtonStyle::Default}};
    Prompts::shared().alert(alert, [](int) {});
}

// A double as "%lf" writes it (six decimals), read back as a decimal: the
// buy prices of the flow-in lists travel this way.
Decimal sixDecimals(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return Decimal::notANumber();
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Decimal sixDecimals(const Decimal& value)
{
    return sixDecimals(value.isNaN() ? 0.0 : value.doubleValue());
}

double asDouble(const Decimal& value)
{
    return value.isNaN() ? 0.0 : value.doubleValue();
}

template <class T>
std::shared_ptr<T> entryAs(const VQModeDataEntry& entry)
{
    if (const auto* held = std::get_if<std::shared_ptr<T>>(&entry))
        return *held;
    return nullptr;
}

std::int64_t uidOf(const std::shared_ptr<VQProductUnit>& unit)
{
    return unit ? unit->uid : 0;
}
std::int64_t uidOf(const std::shared_ptr<VQDiscardReason>& reason)
{
    return reason ? reason->uid : 0;
}
std::int64_t uidOf(const std::shared_ptr<VQNSupplier>& supplier)
{
    return supplier ? supplier->uid : 0;
}

// The reason's text; null when the reason is not in the table.
QString reasonDetailOf(std::int64_t reasonUid)
{
    const auto reason = VQDiscardReasonDao::findByUid(reasonUid);
    return reason ? reason->detail : QString();
}

void postRefreshProductView()
{
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("RefreshMainProductViewShowNotification"));
}

} // namespace vqnshoppingcartmanager_detail

using namespace vqnshoppingcartmanager_detail;

VQNShoppingCartManager::VQNShoppingCartManager()
    : refreshTableStream_(platform::ValueStream<bool>::create())
    , refreshProductViewStream_(platform::ValueStream<bool>::create())
    , alive_(std::make_shared<int>(0))
{
}

VQNShoppingCartManager::~VQNShoppingCartManager() = default;

void VQNShoppingCartManager::setRefreshTableStatus(bool value)
{
    refreshTableStatus_ = value;
    refreshTableStream_->send(value);
}

void VQNShoppingCartManager::setIsRefreshProductView(bool value)
{
    isRefreshProductView_ = value;
    refreshProductViewStream_->send(value);
}

// ---- Sale mode ----

void VQNShoppingCartManager::clearShoppingCartWithCompletionBlock(CompletionBlock completion)
{
    if (modeStatus_ != 1 && modeStatus_ != 2) {
        clearForNOSale();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    confirmAlert(text(u"是否清空列表"), [this, alive, completion = std::move(completion)](bool confirmed) {
        if (confirmed && !alive.expired()) {
            QStringList productUids;
            if (orderManager_ && orderManager_->order) {
                for (const auto& item : orderManager_->order->items)
                    if (item)
                        productUids << QString::number(item->productUid);
            }
            VQPackAndUnpackControl::clearOfflineUnPackCaseProductWithProductUids(productUids);
            clearForSale();
        }
        if (completion)
            completion(confirmed);
    });
}

void VQNShoppingCartManager::clearForSale()
{
    orderNotice_.reset();
    VQCurrentProductManager::clearCurrentPriceProductInfo();
    if (orderManager_) {
        orderManager_->setOrderNO(QString());
        orderManager_->clearItems();
        orderManager_->isRefund = modeStatus_ == 2;
        orderManager_->processCustomerPointExchangeProductData();
    }
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::resetShoppingCart()
{
    // clearForSale forgets the notice; it is kept until resetOtherData has
    // marked it sold, or the web-shop order would be offered again.
    std::shared_ptr<VQOrderNotice> notice = orderNotice_;
    clearForSale();
    VQPromotionCouponHelper::clearPromotionCoupons();
    clearMemberData();
    resetManagerData();
    clearGuider();
    orderNotice_ = std::move(notice);
    resetOtherData();
}

void VQNShoppingCartManager::clearMemberData()
{
    member_.reset();
    VQPassProductManager::setAvailableCustomerPassProductList({});
    VQPassProductManager::setBuyPassProductMap({});
    processMember(nullptr, std::nullopt);
    if (updateMemberBlock_)
        updateMemberBlock_(nullptr, nullptr);
}

void VQNShoppingCartManager::resetManagerData()
{
    if (orderManager_)
        orderManager_->resetManagerData();
}

void VQNShoppingCartManager::clearGuider()
{
    VQOrderManager::clearGuider();
}

void VQNShoppingCartManager::resetOtherData()
{
    if (!orderNotice_)
        return;
    orderNotice_->isSale = true;
    const std::int64_t orderID = orderNotice_->orderID;
    bool marked = false;
    VQDatabase::inDatabase([&](DBConnection& db) { marked = VQOrderNoticeDao::updateSaleWithOrderID(orderID, db); });
    if (!marked)
        qCWarning(lcCartManager) << "sale mark of web-shop order" << orderID << "was not written";
    orderNotice_.reset();
}

void VQNShoppingCartManager::processMember(std::shared_ptr<VQMember> member, std::optional<Cards> customerShoppingCardList)
{
    if (!orderManager_)
        return;
    if (member) {
        if (orderManager_->getMember() != member)
            orderManager_->setMember(std::move(member));
    } else {
        orderManager_->setMember(nullptr);
        orderManager_->updateOrderAmount();
    }
    if (!VQUserConfigAssist::isSelectShoppingCard())
        orderManager_->setCustomerShoppingCardList(std::move(customerShoppingCardList));
}

void VQNShoppingCartManager::chooseMemberWithBlock(SelectorBlock block)
{
    const MemberSelector sel =
        member_ ? MemberSelector::pushMemberController : MemberSelector::pushMemberSearchController;
    if (!VQAppContext::getIsSelfHelp()) {
        if (block)
            block(sel);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    const QString message = text(u"请输入收银员工号密码");
    confirmAlert(message, [this, alive, message, sel, block = std::move(block)](bool confirmed) {
        if (confirmed && !alive.expired())
            popupCashierPasswordAlertViewWithMessage(message, sel, block);
    });
}

bool VQNShoppingCartManager::cashierPromptLocked() const
{
    return cashierLockedUntil_ && platform::Clock::monotonic() < *cashierLockedUntil_;
}

void VQNShoppingCartManager::popupCashierPasswordAlertViewWithMessage(const QString& message, MemberSelector sel,
                                                                       SelectorBlock block)
{
    const QString refused = text(u"错误次数过多,请稍后再试");
    if (cashierPromptLocked()) {
        noticeAlert(refused, text(u"确定"));
        return;
    }
    const QString retry = text(u"请重新输入");
    std::weak_ptr<int> alive = alive_;
    Prompts::shared().credentialsPrompt(
        QString(), message,
        [this, alive, retry, refused, sel, block = std::move(block)](std::optional<Prompts::Credentials> credentials) {
            if (!credentials || alive.expired())
                return;
            auto again = [&](const QString& reason) { popupCashierPasswordAlertViewWithMessage(reason, sel, block); };
            if (cashierPromptLocked()) {
                noticeAlert(refused, text(u"确定"));
                return;
            }
            if (credentials->account.isEmpty()) {
                again(reasonThen(u"收银员工号为空", retry));
                return;
            }
            if (credentials->password.isEmpty()) {
                again(reasonThen(u"收银员密码为空", retry));
                return;
            }
            // An unknown job number and a wrong password read the same, so
            // that the prompt does not tell which job numbers exist.
            const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByCode(credentials->account);
            if (!cashier || !cashier->passwordMatches(credentials->password)) {
                if (++cashierFailures_ >= kMaxCashierFailures) {
                    cashierFailures_ = 0;
                    cashierLockedUntil_ = platform::Clock::monotonic() + std::chrono::seconds(kCashierLockSeconds);
                    qCInfo(lcCartManager) << "cashier prompt refused after" << kMaxCashierFailures
                                          << "failures in a row";
                    noticeAlert(refused, text(u"确定"));
                    return;
                }
                again(reasonThen(u"工号或密码错误", retry));
                return;
            }
            cashierFailures_ = 0;
            cashierLockedUntil_.reset();
            if (!cashier->authBackend) {
                again(text(u"您没有后台权限"));
                return;
            }
            if (block)
                block(sel);
        });
}

// ---- No-sale working modes ----

VQModeDataList& VQNShoppingCartManager::list()
{
    if (!modeDataList_)
        modeDataList_ = std::make_shared<VQModeDataList>();
    return *modeDataList_;
}

qsizetype VQNShoppingCartManager::indexOfProduct(std::int64_t productUid) const
{
    if (!modeDataList_)
        return -1;
    for (qsizetype i = 0; i < modeDataList_->size(); ++i)
        if (VQModeDatasHelper::productUidOfEntry(modeDataList_->at(i)) == productUid)
            return i;
    return -1;
}

void VQNShoppingCartManager::removeAt(qsizetype index)
{
    if (index >= 0 && modeDataList_ && index < modeDataList_->size())
        modeDataList_->removeAt(index);
}

void VQNShoppingCartManager::addDefaultShoppingCartData(const std::shared_ptr<VQProduct>& product,
                                                        std::int64_t modeStatus, const Decimal& quantity,
                                                        const std::shared_ptr<VQProductUnit>& productUnit,
                                                        const std::shared_ptr<VQDiscardReason>& discardReason,
                                                        const std::shared_ptr<VQNSupplier>& supplier)
{
    if (!product)
        return;
    switch (modeStatus) {
    case 3:
        processCountWithProductUid(product->uid, quantity, uidOf(productUnit));
        break;
    case 4:
    case 10: {
        double buyPrice = 0;
        VQModeDatasHelper::getNoSaleModeQuantityWithProduct(*product, nullptr, nullptr, &buyPrice,
                                                            modeDataList_ ? *modeDataList_ : VQModeDataList());
        addFlowInWithProductUid(product->uid, quantity, uidOf(productUnit), sixDecimals(buyPrice), uidOf(supplier));
        break;
    }
    case 6:
        processAuditStockWithProductUid(product->uid, quantity, uidOf(productUnit));
        break;
    case 7:
        processBookingWithProductUid(product->uid, quantity, Decimal(0), uidOf(productUnit));
        break;
    case 8:
        processDiscardWithProductUid(product->uid, quantity, uidOf(discardReason));
        break;
    default:
        break;
    }
}

void VQNShoppingCartManager::addShoppingCartData(const std::shared_ptr<VQProduct>& product, std::int64_t modeStatus,
                                                 const Decimal& quantity, const Decimal& giftQuantity,
                                                 const std::shared_ptr<VQProductUnit>& productUnit,
                                                 const std::shared_ptr<VQDiscardReason>& discardReason,
                                                 const std::shared_ptr<VQNSupplier>& supplier)
{
    if (!product)
        return;
    switch (modeStatus) {
    case 3:
        processCountWithProductUid(product->uid, quantity, uidOf(productUnit));
        break;
    case 4:
        processFlowInWithProductUid(product->uid, quantity, uidOf(productUnit), product->buyingPrice, 0);
        break;
    case 10:
        processFlowInWithProductUid(product->uid, quantity, uidOf(productUnit), giftQuantity, uidOf(supplier));
        break;
    case 6:
        processAuditStockWithProductUid(product->uid, quantity, uidOf(productUnit));
        break;
    case 7:
        processBookingWithProductUid(product->uid, quantity, giftQuantity, uidOf(productUnit));
        break;
    case 8:
        processDiscardWithProductUid(product->uid, quantity, uidOf(discardReason));
        break;
    default:
        break;
    }
}

void VQNShoppingCartManager::modifyShoppingCartData(const std::shared_ptr<VQProduct>& product, std::int64_t modeStatus,
                                                    const Decimal& quantity, const Decimal& giftQuantity,
                                                    const std::shared_ptr<VQProductUnit>& productUnit,
                                                    const std::shared_ptr<VQDiscardReason>& discardReason,
                                                    const std::shared_ptr<VQNSupplier>& supplier)
{
    if (!product)
        return;
    switch (modeStatus) {
    case 4:
    case 10:
        processFlowInWithProductUid(product->uid, quantity, uidOf(productUnit), giftQuantity, uidOf(supplier));
        break;
    case 3:
    case 6:
    case 7:
    case 8:
        addShoppingCartData(product, modeStatus, quantity, giftQuantity, productUnit, discardReason, supplier);
        break;
    default:
        break;
    }
}

void VQNShoppingCartManager::modifyShoppingCartDataWithObj(const VQModeDataEntry& obj, std::int64_t modeStatus,
                                                           const Decimal& quantity, const Decimal& giftQuantity)
{
    switch (modeStatus) {
    case 3:
        if (const auto count = entryAs<VQCount>(obj); count && asDouble(count->actualStock) != asDouble(quantity))
            processCountWithProductUid(count->uid, quantity, count->productUnitUid);
        break;
    case 4:
        if (const auto flowIn = entryAs<VQFlowIn>(obj);
            flowIn && asDouble(flowIn->updateStock) != asDouble(quantity)) {
            const Decimal buyPrice = flowIn->product ? flowIn->product->buyingPrice : Decimal(0);
            processFlowInWithProductUid(flowIn->productUid, quantity, flowIn->productUnitUid, buyPrice, 0);
        }
        break;
    case 6:
        if (const auto audit = entryAs<VQAuditStockRecord>(obj); audit && !(quantity == audit->auditStock))
            processAuditStockWithProductUid(audit->productUid, quantity, audit->productUnitUid);
        break;
    case 7:
        if (const auto booking = entryAs<VQBookingItem>(obj))
            processBookingWithProductUid(booking->productUid, quantity, giftQuantity, booking->productUnitUid);
        break;
    case 8:
        if (const auto discard = entryAs<VQDiscardInventory>(obj); discard && !(quantity == discard->quantity))
            processDiscardWithProductUid(discard->productUid, quantity, discard->reasonUid);
        break;
    case 10:
        if (const auto flowIn = entryAs<VQFlowIn>(obj))
            processFlowInWithProductUid(flowIn->productUid, quantity, flowIn->productUnitUid,
                                        sixDecimals(flowIn->buyPrice), flowIn->supplierUid);
        break;
    default:
        break;
    }
}

void VQNShoppingCartManager::delShoppingCartDataWithProductUid(std::int64_t productUid, std::int64_t modeStatus)
{
    switch (modeStatus) {
    case 3:
        delCountWithProductUid(productUid);
        break;
    case 4:
    case 10:
        delFlowInWithProductUid(productUid);
        break;
    case 6:
        delAuditStockWithProductUid(productUid);
        break;
    case 7:
        delBookingWithProductUid(productUid);
        break;
    case 8:
        delDiscardWithProductUid(productUid);
        break;
    default:
        break;
    }
}

QString VQNShoppingCartManager::delShoppingCartDataWithObj(const VQModeDataEntry& obj, std::int64_t modeStatus)
{
    const auto productUidText = [](const std::shared_ptr<VQProduct>& product) {
        return QString::number(product ? product->uid : 0);
    };
    switch (modeStatus) {
    case 3:
        if (const auto count = entryAs<VQCount>(obj)) {
            delCountWithProductUid(count->uid);
            return productUidText(count->product);
        }
        break;
    case 4:
    case 10:
        if (const auto flowIn = entryAs<VQFlowIn>(obj)) {
            delFlowInWithProductUid(flowIn->productUid);
            return productUidText(flowIn->product);
        }
        break;
    case 6:
        if (const auto audit = entryAs<VQAuditStockRecord>(obj)) {
            delAuditStockWithProductUid(audit->productUid);
            return QString::number(audit->productUid);
        }
        break;
    case 7:
        if (const auto booking = entryAs<VQBookingItem>(obj)) {
            delBookingWithProductUid(booking->productUid);
            return productUidText(booking->product);
        }
        break;
    case 8:
        if (const auto discard = entryAs<VQDiscardInventory>(obj)) {
            delDiscardWithProductUid(discard->productUid);
            return QString::number(discard->productUid);
        }
        break;
    default:
        break;
    }
    return QStringLiteral("0");
}

std::shared_ptr<VQBookingItem> VQNShoppingCartManager::getBookingItemWithProductUid(std::int64_t productUid) const
{
    const qsizetype index = indexOfProduct(productUid);
    return index < 0 ? nullptr : entryAs<VQBookingItem>(modeDataList_->at(index));
}

void VQNShoppingCartManager::didSelectRowForNOSale(const VQModeDataEntry& obj)
{
    if (popupModifyStockControllerBlock_)
        popupModifyStockControllerBlock_(obj);
}

void VQNShoppingCartManager::clearForNOSale()
{
    if (modeDataList_ && !modeDataList_->isEmpty()) {
        std::weak_ptr<int> alive = alive_;
        confirmAlert(text(u"确定要清空吗"), [this, alive](bool confirmed) {
            if (!confirmed || alive.expired())
                return;
            // Only the mode's own store is emptied: a saved stock count waiting
            // to be resumed survives clears in the other modes.
            const int screenMode = VQModeStatusHelper::getModeStatus();
            if (screenMode == 6)
                VQNAuditControl::removeAll();
            else if (screenMode == 3)
                VQNCountControl::removeAll();
            actualClearForNOSale();
        });
        return;
    }
    QString message;
    switch (modeStatus_) {
    case 3:
        message = text(u"暂无盘点商品");
        break;
    case 4:
    case 7:
        message = text(u"暂无货流商品");
        break;
    case 6:
        message = text(u"暂无估清商品");
        break;
    case 8:
        message = text(u"暂无报损商品");
        break;
    case 10:
        message = text(u"暂无进货商品");
        break;
    default:
        break;
    }
    setRefreshTableStatus(true);
    if (modeStatus_ == 3)
        VQNCountControl::removeAll();
    setIsRefreshProductView(true);
    noticeAlert(message, text(u"OK"));
}

void VQNShoppingCartManager::actualClearForNOSale()
{
    if (modeDataList_)
        modeDataList_->clear();
    if (selectedbooking_)
        selectedbooking_->sdkProductRequestItems.clear();
    setRefreshTableStatus(true);
    setIsRefreshProductView(true);
}

void VQNShoppingCartManager::removeAllForNoSaleMode()
{
    if (modeDataList_)
        modeDataList_->clear();
}

void VQNShoppingCartManager::processCountWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                        std::int64_t productUnitUid)
{
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQCount> count = index < 0 ? nullptr : entryAs<VQCount>(list().at(index));
    if (count) {
        count->actualStock = quantity;
        count->productUnitUid = productUnitUid;
    } else if (index < 0) {
        const auto product = VQProductDao::findByUid(productUid);
        count = std::make_shared<VQCount>();
        count->uid = productUid;
        count->product = product;
        if (product) {
            count->typeUid = product->typeUid;
            count->code = product->code;
            count->name = VQNProductAssist::getFulLProductNameWithProduct(*product);
            count->cloudStock = asDouble(product->stock);
        }
        count->actualStock = quantity;
        count->productUnitUid = productUnitUid;
        list().append(count);
    }
    VQNCountControl::addToModifyStocksWithProductUid(productUid, quantity, productUnitUid);
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::delCountWithProductUid(std::int64_t productUid)
{
    removeAt(indexOfProduct(productUid));
    VQNCountControl::removeFromModifyStocksWithProductUid(productUid);
    postRefreshProductView();
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::addFlowInWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                     std::int64_t productUnitUid, const Decimal& buyPrice,
                                                     std::int64_t supplierUid)
{
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQFlowIn> flowIn = index < 0 ? nullptr : entryAs<VQFlowIn>(list().at(index));
    if (flowIn) {
        flowIn->updateStock = flowIn->updateStock + quantity;
        flowIn->productUnitUid = productUnitUid;
    } else if (index < 0) {
        flowIn = std::make_shared<VQFlowIn>();
        const auto product = VQProductDao::findByUid(productUid);
        flowIn->productUid = productUid;
        flowIn->product = product;
        if (product) {
            flowIn->productName = VQNProductAssist::getFulLProductNameWithProduct(*product);
            flowIn->categoryUid = product->typeUid;
            flowIn->sellPrice = asDouble(product->sellingPrice);
            flowIn->barcode = product->code;
        }
        flowIn->updateStock = quantity;
        flowIn->supplierUid = supplierUid > 0 ? supplierUid : (product ? product->supplierUid : 0);
        flowIn->productUnitUid = productUnitUid;
        list().append(flowIn);
    }
    if (flowIn)
        flowIn->buyPrice = buyPrice;
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::processFlowInWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                         std::int64_t productUnitUid, const Decimal& buyPrice,
                                                         std::int64_t supplierUid)
{
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQFlowIn> flowIn = index < 0 ? nullptr : entryAs<VQFlowIn>(list().at(index));
    if (flowIn) {
        flowIn->updateStock = quantity;
        flowIn->productUnitUid = productUnitUid;
    }
    if (quantity.isZero()) {
        // A zero quantity takes the product off the list; for a product not on
        // it yet no empty entry is made.
        delShoppingCartDataWithProductUid(productUid, VQModeStatusHelper::getModeStatus());
    } else if (index < 0) {
        addFlowInWithProductUid(productUid, quantity, productUnitUid, buyPrice, supplierUid);
        return;
    }
    const qsizetype left = indexOfProduct(productUid);
    if (const auto entry = left < 0 ? nullptr : entryAs<VQFlowIn>(list().at(left)))
        entry->buyPrice = buyPrice;
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::delFlowInWithProductUid(std::int64_t productUid)
{
    removeAt(indexOfProduct(productUid));
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::processAuditStockWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                             std::int64_t productUnitUid)
{
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQAuditStockRecord> audit = index < 0 ? nullptr : entryAs<VQAuditStockRecord>(list().at(index));
    if (audit) {
        audit->auditStock = quantity;
        audit->productUnitUid = productUnitUid;
    } else if (index < 0) {
        const auto product = VQProductDao::findByUid(productUid);
        audit = std::make_shared<VQAuditStockRecord>();
        audit->productUid = productUid;
        audit->product = product;
        audit->stock = product ? product->stock : Decimal(0);
        audit->auditStock = quantity;
        audit->productUnitUid = productUnitUid;
        list().append(audit);
    }
    VQNAuditControl::addAuditModifyStockWithProductUid(QString::number(productUid), quantity,
                                                       QString::number(productUnitUid));
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::delAuditStockWithProductUid(std::int64_t productUid)
{
    removeAt(indexOfProduct(productUid));
    VQNAuditControl::removeFromAuditModifyStockWithProductUid(QString::number(productUid));
    postRefreshProductView();
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::processBookingWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                          const Decimal& /*giftQuantity*/,
                                                          std::int64_t productUnitUid)
{
    // A goods-order line has no gift quantity: the value is accepted and dropped.
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQBookingItem> item = index < 0 ? nullptr : entryAs<VQBookingItem>(list().at(index));
    if (item) {
        item->quantity = quantity;
        item->productUnitUid = productUnitUid;
    } else if (index < 0) {
        if (!selectedbooking_) {
            selectedbooking_ = std::make_shared<VQBooking>();
            selectedbooking_->uid = VQNRandomDigitManager::simpleRandomDigit();
            selectedbooking_->datetime = platform::Clock::now();
            const auto cashier = VQAppContext::getCashier();
            selectedbooking_->cashierUid = cashier ? cashier->uid : 0;
        }
        const auto product = VQProductDao::findByUid(productUid);
        item = std::make_shared<VQBookingItem>();
        item->bookingUid = selectedbooking_->uid;
        item->uid = VQNRandomDigitManager::simpleRandomDigit();
        item->productUid = productUid;
        item->quantity = quantity;
        item->supplierUid = product ? product->supplierUid : 0;
        item->productUnitUid = productUnitUid;
        item->product = product;
        list().append(item);
        selectedbooking_->sdkProductRequestItems.append(item);
    }
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::delBookingWithProductUid(std::int64_t productUid)
{
    const qsizetype index = indexOfProduct(productUid);
    if (index >= 0) {
        removeAt(index);
        // The goods order holds the same lines at the same positions.
        if (selectedbooking_ && index < selectedbooking_->sdkProductRequestItems.size())
            selectedbooking_->sdkProductRequestItems.removeAt(index);
    }
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::processDiscardWithProductUid(std::int64_t productUid, const Decimal& quantity,
                                                          std::int64_t reasonUid)
{
    const qsizetype index = indexOfProduct(productUid);
    std::shared_ptr<VQDiscardInventory> discard =
        index < 0 ? nullptr : entryAs<VQDiscardInventory>(list().at(index));
    if (discard) {
        discard->quantity = quantity;
        discard->reasonUid = reasonUid;
        discard->reasonDetail = reasonDetailOf(reasonUid);
    } else if (index < 0) {
        const auto product = VQProductDao::findByUid(productUid);
        discard = std::make_shared<VQDiscardInventory>();
        discard->productUid = productUid;
        discard->quantity = quantity;
        discard->reasonUid = reasonUid;
        discard->reasonDetail = reasonDetailOf(reasonUid);
        if (product) {
            discard->buyPrice = product->buyingPrice;
            discard->sellPrice = product->sellingPrice;
            discard->productBarcode = product->code;
            discard->productName = VQNProductAssist::getFulLProductNameWithProduct(*product);
            if (const auto type = VQTypeDao::findTypeByUid(product->typeUid))
                discard->productCategoryName = type->name;
        }
        list().append(discard);
    }
    setRefreshTableStatus(true);
}

void VQNShoppingCartManager::delDiscardWithProductUid(std::int64_t productUid)
{
    removeAt(indexOfProduct(productUid));
    setRefreshTableStatus(true);
}
