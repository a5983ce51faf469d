// The no-sale documents of the retail cart panel: stock count, discard,
// transfer-in, purchase and goods order, and the common reset after any of
// them went through.
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "account/VQNStore.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/prompts/Prompts.h"
#include "printing/VQLocalAllocationPrint.h"
#include "printing/VQLocalPurchasePrint.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBooking.h"
#include "stock/VQBookingDao.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"
#include "stock/VQNPurchasingHelper.h"
#include "stock/VQNSupplier.h"
#include "sync/SyncNotices.h"

#include <QLoggingCategory>
#include <QPointer>

#include <utility>
#include <variant>

Q_DECLARE_LOGGING_CATEGORY(lcRetailCart)

namespace retailcartdocuments_detail {

using Prompts = platform::Prompts;

constexpr std::int64_t kCommitStockCountRight = 1604401588414652841LL; // commit a count directly
constexpr std::int64_t kSubmitStockCountRight = 1604401832021562101LL; // submit a count for audit
constexpr std::int64_t kForbidStockCountRight = 1473430314500210940LL; // checked in its forbidding form

QString tr(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

// No title, the message as given (a server's text is shown as it came), "OK".
void messageAlert(const QString& message)
{
    Prompts::shared().alert({QString(), message, {{tr("OK")}}}, [](int) {});
}

// The count rights only count in the retail, mother-baby and dining editions.
bool countRightsApply()
{
    return VQNTradeVersionControl::isRetailVersion() || VQNTradeVersionControl::isMaternalChildVersion()
           || VQNTradeVersionControl::isRepastVersion();
}

template <class T>
QList<std::shared_ptr<T>> linesOf(const VQModeDataList& list)
{
    QList<std::shared_ptr<T>> lines;
    for (const VQModeDataEntry& entry : list) {
        if (const auto* line = std::get_if<std::shared_ptr<T>>(&entry); line && *line)
            lines.append(*line);
    }
    return lines;
}

// A counted quantity in the product's base unit, as the cloud receives it:
// six places, times the exchange of the line's unit; a unit without a usable
// exchange (none, or 0) leaves the quantity as counted.
platform::Decimal countedInBaseUnit(const VQCount& line)
{
    const platform::Decimal counted = line.actualStock.isNaN()
                                          ? platform::Decimal()
                                          : line.actualStock.rounded(6, platform::Decimal::RoundingMode::Plain);
    const auto exchange = VQProductUnitExchangeDao::findByProductUnitUid(line.productUnitUid, line.uid);
    if (!exchange || exchange->exchangeQuantity.isNaN() || exchange->exchangeQuantity.isZero())
        return counted;
    return counted * exchange->exchangeQuantity;
}

} // namespace retailcartdocuments_detail

using namespace retailcartdocuments_detail;

// ---- Stock count, sold-out estimate, discard ----

void VQNRetailShoppingCartViewModel::count()
{
    QString message = tr("确认盘点？");
    if (countRightsApply() && !VQCashierAuthControl::hasCashierAuthWithAuthID(kCommitStockCountRight)
        && VQCashierAuthControl::hasCashierAuthWithAuthID(kSubmitStockCountRight))
        message = tr("提交盘点单至云端审核？");
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    Prompts::shared().alert({tr("提示"), message, {{tr("取消"), Prompts::ButtonStyle::Cancel}, {tr("确定")}}},
                            [self](int index) {
                                if (self && index == 1)
                                    self->requestCount();
                            });
}

void VQNRetailShoppingCartViewModel::requestCount()
{
    if (countRightsApply()
        && (VQCashierAuthControl::hasCashierAuthWithAuthID(kCommitStockCountRight)
            || VQCashierAuthControl::hasCashierAuthWithAuthID(kSubmitStockCountRight))) {
        commit();
        return;
    }
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        kForbidStockCountRight, true,
        [self](const std::shared_ptr<const VQCashier>&) {
            if (self)
                self->commit();
        },
        {});
}

void VQNRetailShoppingCartViewModel::commit()
{
    const auto counts = linesOf<VQCount>(modeDataList ? *modeDataList : VQModeDataList());
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    // The facade shows the cloud's message on a failure; the list stays for another try.
    VQNMainHttpManager::requestStocktakingAdd(
        3, counts,
        [self] {
            if (!self)
                return;
            messageAlert(tr("盘点成功"));
            self->resetShoppingCartForNOSaleMode();
            if (self->resetToSaleModeBlock)
                self->resetToSaleModeBlock();
        },
        [](const VQError&) {});
}

void VQNRetailShoppingCartViewModel::auditStock()
{
}

void VQNRetailShoppingCartViewModel::discard()
{
    if (!popupRemarksBlock)
        return;
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    popupRemarksBlock(mode(), QString(), [self](const QString& remarks, bool cancelled) {
        if (self && !cancelled)
            self->requestDiscardWithRemarks(remarks);
    });
}

void VQNRetailShoppingCartViewModel::requestDiscardWithRemarks(const QString& remarks)
{
    const auto lines = linesOf<VQDiscardInventory>(modeDataList ? *modeDataList : VQModeDataList());
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    // The facade lowers the local stock before it reports success and shows
    // "报损失败" on a failure; the list stays for another try.
    VQNMainHttpManager::requestDiscardWithDatas(
        lines, remarks,
        [self] {
            if (!self)
                return;
            self->resetShoppingCartForNOSaleMode();
            if (self->resetToSaleModeBlock)
                self->resetToSaleModeBlock();
            messageAlert(tr("报损成功"));
        },
        [](const VQError&) {});
}

// ---- The common reset ----

void VQNRetailShoppingCartViewModel::resetShoppingCartForNOSaleMode()
{
    updateLocalProductStock();
    VQNCountControl::removeAll();
    VQNAuditControl::removeAll();
    if (shoppingCartManager_)
        shoppingCartManager_->setSelectedbooking(nullptr);
    if (modeDataList)
        modeDataList->clear();
    refreshTableStatus.set(true);
}

void VQNRetailShoppingCartViewModel::updateLocalProductStock()
{
    const VQModeDataList lines = modeDataList ? *modeDataList : VQModeDataList();
    const std::int64_t current = mode();
    if (current == 3 || current == 6) {
        // The figures first (the unit lookups read the database), then one
        // transaction: the figures of one document belong together.
        QList<std::pair<std::int64_t, double>> stocks;
        if (current == 3) {
            for (const auto& line : linesOf<VQCount>(lines))
                stocks.append({line->uid, countedInBaseUnit(*line).doubleValue()});
        } else {
            for (const auto& line : linesOf<VQAuditStockRecord>(lines))
                stocks.append({line->productUid, line->auditStock.isNaN() ? 0 : line->auditStock.doubleValue()});
        }
        const bool written = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
            for (const auto& [productUid, stock] : stocks) {
                rollback = !VQProductDao::updateCloudStock(stock, productUid, db);
                if (rollback)
                    return;
            }
        });
        // The cloud holds the document; the next stock download corrects the local figures.
        if (!written)
            qCWarning(lcRetailCart) << "the counted stock was not written to the product table";
    }
    platform::dispatchMain([] {
        platform::NotificationCenter::defaultCenter().post(VQSyncNotification, nullptr,
                                                           {{SyncTypeKey, 1024}, {IsWholeRefreshKey, true}});
    });
}

void VQNRetailShoppingCartViewModel::removeAllForNoSaleMode()
{
    if (modeDataList)
        modeDataList->clear();
}

// ---- Transfer-in and purchase ----

void VQNRetailShoppingCartViewModel::flowIn()
{
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    auto success = [self](const QList<std::shared_ptr<VQNStore>>& stores) {
        if (self)
            self->processStoreSelectionWithStores(stores);
    };
    auto failure = [self](const VQError& error) {
        if (self)
            messageAlert(error.errorMessage);
    };
    if (VQUserConfigAssist::isFlowinGetAllChainStoreInfos())
        VQNMainHttpManager::requestAllChainStoreInfosWithCompletionBlock(std::move(success), std::move(failure));
    else
        VQNMainHttpManager::requestTransferStoreInfosWithCompletionBlock(std::move(success), std::move(failure));
}

void VQNRetailShoppingCartViewModel::processStoreSelectionWithStores(const QList<std::shared_ptr<VQNStore>>& stores)
{
    if (!popupStorelSelectionViewBlock)
        return;
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    popupStorelSelectionViewBlock(stores, [self](const std::shared_ptr<VQNStore>& store) {
        if (!self || !store || !self->popupRemarksBlock)
            return;
        self->popupRemarksBlock(self->mode(), QString(), [self, store](const QString& remarks, bool cancelled) {
            if (self && !cancelled)
                self->requestFlowInWithStore(store, 1, platform::Decimal(), remarks);
        });
    });
}

void VQNRetailShoppingCartViewModel::requestFlowInWithStore(const std::shared_ptr<VQNStore>& store,
                                                            std::int32_t confirmationRequired,
                                                            const platform::Decimal& paid, const QString& remarks)
{
    // The lines as sent: the voucher prints them after the list is emptied.
    const auto flowIns = linesOf<VQFlowIn>(modeDataList ? *modeDataList : VQModeDataList());
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    VQNMainHttpManager::requestFlowInWithStoreAccount(
        store ? store->account : QString(), confirmationRequired, paid, remarks, flowIns,
        [self, store, paid, remarks, flowIns] {
            // The voucher belongs to the document the cloud took, with or
            // without the panel; the rest is the panel's.
            QString message;
            if (!store) {
                message = tr("进货成功");
                if (platform::UserDefaults::standard().string(QStringLiteral("OptionPrintPurchase"))
                    == QLatin1String("1"))
                    VQLocalPurchasePrint(paid.stringValue(), flowIns, remarks, 10).print();
            } else {
                VQLocalAllocationPrint(store->company, flowIns, remarks).print();
                message = tr("调货成功");
            }
            if (!self)
                return;
            messageAlert(message);
            self->resetShoppingCartForNOSaleMode();
            if (self->resetToSaleModeBlock)
                self->resetToSaleModeBlock();
            VQNPurchasingHelper::resetAdvancePaymentAndRemarks();
        },
        [self](const VQError& error) {
            if (self)
                messageAlert(error.errorMessage);
        });
}

void VQNRetailShoppingCartViewModel::purchasing()
{
    if (popupInputAdvancePaymentAndRemarksControllerBlock)
        popupInputAdvancePaymentAndRemarksControllerBlock([](const platform::Decimal&, const QString&) {});
}

void VQNRetailShoppingCartViewModel::printLabel()
{
    if (!modeDataList || modeDataList->isEmpty()) {
        messageAlert(tr("请先选好进货商品"));
        return;
    }
    if (popupPrintLabelControllerBlock)
        popupPrintLabelControllerBlock();
}

void VQNRetailShoppingCartViewModel::addDefineSupplier(const std::shared_ptr<VQNSupplier>& supplier)
{
    defaultSupplier.set(supplier);
    if (!modeDataList)
        return;
    for (const auto& line : linesOf<VQFlowIn>(*modeDataList))
        line->supplierUid = supplier ? supplier->uid : 0;
}

// ---- Goods orders ----

void VQNRetailShoppingCartViewModel::booking()
{
    const std::shared_ptr<VQBooking> order = shoppingCartManager_ ? shoppingCartManager_->selectedbooking() : nullptr;
    if (!order || !popupRemarksBlock)
        return;
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    popupRemarksBlock(mode(), order->remarks, [self, order](const QString& remarks, bool cancelled) {
        if (!self)
            return;
        order->remarks = remarks;
        if (cancelled)
            self->saveBooking(order); // "保存"
        else
            self->requestBooking(order); // "申请"
    });
}

void VQNRetailShoppingCartViewModel::saveBooking(const std::shared_ptr<VQBooking>& booking)
{
    if (!booking)
        return;
    bool saved = false;
    VQDatabase::inDatabase([&](DBConnection& db) { saved = VQBookingDao::saveData(*booking, db); });
    // Not written: the order stays in the list, so nothing is lost.
    if (!saved) {
        messageAlert(tr("保存失败"));
        return;
    }
    resetShoppingCartForNOSaleMode();
    if (resetToSaleModeBlock)
        resetToSaleModeBlock();
}

void VQNRetailShoppingCartViewModel::requestBooking(const std::shared_ptr<VQBooking>& booking)
{
    if (!booking)
        return;
    booking->datetime = platform::Clock::now();
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    // The facade shows the cloud's message on a failure; the order stays unsent and unsaved.
    VQNMainHttpManager::requestBooking(
        booking,
        [self, booking] {
            // Kept as sent even without the panel: an order left unsent here would be offered again.
            booking->sent = true;
            bool saved = false;
            VQDatabase::inDatabase([&](DBConnection& db) { saved = VQBookingDao::saveData(*booking, db); });
            if (!saved)
                qCWarning(lcRetailCart) << "the sent goods order was not kept on the device";
            if (!self)
                return;
            self->resetShoppingCartForNOSaleMode();
            if (self->resetToSaleModeBlock)
                self->resetToSaleModeBlock();
            messageAlert(tr("订货成功"));
        },
        [](const VQError&) {});
}

void VQNRetailShoppingCartViewModel::reuseBooking(const std::shared_ptr<VQBooking>& booking)
{
    if (shoppingCartManager_)
        shoppingCartManager_->setSelectedbooking(booking);
    if (modeDataList) {
        // In place: the cart controller holds the same list.
        modeDataList->clear();
        if (booking) {
            for (const auto& item : booking->sdkProductRequestItems)
                modeDataList->append(item);
        }
    }
    refreshTableStatus.set(true);
}
