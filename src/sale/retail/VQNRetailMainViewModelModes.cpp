// The working modes of the retail view model (switch, stock download,
// resuming a stock count, goods-order taps, the purchase confirmation) and
// the checks before the settings and the handover.
#include "sale/retail/VQNRetailMainViewModel.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthControl.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"
#include "sale/retail/MainScreenChecks.h"
#include "sale/retail/RetailPrompts.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cartpanel/VQNRetailCartPendingServices.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQBookingItem.h"
#include "stock/VQFlowIn.h"
#include "stock/VQModeDatasHelper.h"
#include "stock/VQNCountControl.h"
#include "stock/VQNPurchasingHelper.h"

#include <QByteArray>

#include <cstdio>
#include <utility>

namespace retailmodes_detail {

using Prompts = platform::Prompts;



using mainscreen::lfDecimal;
using mainscreen::kConfirmPurchaseRight;

} // namespace retailmodes_detail

using namespace retailmodes_detail;
using namespace retailprompts;

// ---------------------------------------------------------------------------
// Working modes

void VQNRetailMainViewModel::switchModeWithModeStatus(std::int64_t mode)
{
    // A scale reading or price answer still on its way belongs to the old mode.
    ++pickSerial_;
    modeStatus.set(mode);
    VQModeStatusHelper::setModeStatus(mode);
    if (showCurrentCashierBlock)
        showCurrentCashierBlock();
    processStockUpdateWithModeStatus(mode);
}

void VQNRetailMainViewModel::processStockUpdateWithModeStatus(std::int64_t mode)
{
    if (mode != 3 && mode != 6 && mode != 8)
        return;
    QPointer<VQNRetailMainViewModel> self(this);
    // After a failure too: the question then works on the stock already held.
    VQNMainHttpManager::getAllProductsStockWithCompletionBlock([self, mode] {
        if (!self)
            return;
        if (mode == 3)
            self->processCountStock();
        else if (mode == 6)
            self->processAuditStock();
    });
}

void VQNRetailMainViewModel::processCountStock()
{
    VQNCountControl::loadModifyStocks();
    const QMap<std::int64_t, VQNCountControl::ModifyStock> pending = VQNCountControl::modifyStocks();
    if (pending.isEmpty())
        return;
    QList<PendingCount> datas;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        datas.append({QString::number(it.key()), QString::number(it.value().productUnitUid),
                      it.value().quantity.doubleValue()});
    QPointer<VQNRetailMainViewModel> self(this);
    ask(text("提示"), text("有未完成的盘点，是否继续盘点或重新盘点"), text("重新盘点"), {text("继续盘点")},
        [self, datas](int index) {
            if (!self)
                return;
            if (index == 1) {
                self->joinInCountDataToShoppingCart(datas);
                return;
            }
            if (index != 0)
                return;
            // The cart panel shares the controller's list: emptying one empties both.
            if (self->shoppingCartManager)
                self->shoppingCartManager->removeAllForNoSaleMode();
            if (self->shoppingCartViewModel && self->shoppingCartViewModel->modeDataList)
                self->shoppingCartViewModel->modeDataList->clear();
            VQNCountControl::removeAll();
            self->refreshCart();
        });
}

void VQNRetailMainViewModel::processAuditStock()
{
    QList<std::shared_ptr<VQAuditStockRecord>> records = mainscreen::savedAuditStockRecords();
    if (records.isEmpty())
        return;
    for (const auto& record : records) {
        // The stock just downloaded; a product no longer there has none.
        const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(record->productUid);
        record->product = product;
        record->stock = product ? product->stock : platform::Decimal::notANumber();
    }
    QPointer<VQNRetailMainViewModel> self(this);
    ask(text("估清"), text("是否恢复估清数据？"), text("取消"), {text("恢复"), text("清空")}, [self, records](int index) {
        if (!self)
            return;
        if (index == 1) {
            // Filled in place: the cart panel and the cart controller share this list.
            if (self->shoppingCartViewModel && self->shoppingCartViewModel->modeDataList) {
                VQModeDataList& list = *self->shoppingCartViewModel->modeDataList;
                list.clear();
                for (const auto& record : records)
                    list.append(record);
            }
            self->refreshCart();
        } else if (index == 2) {
            const bool deleted = VQDatabase::inTransaction(
                [](DBConnection& db, bool& rollback) { rollback = !VQAuditStockRecordDao::deleteAllWithDB(db); });
            if (!deleted)
                Prompts::shared().alert({QString(), text("保存失败"), {{QStringLiteral("OK")}}}, [](int) {});
        }
    });
}

void VQNRetailMainViewModel::joinInCountDataToShoppingCart(const QList<PendingCount>& datas)
{
    if (!shoppingCartManager)
        return;
    for (const PendingCount& change : datas) {
        const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(change.productUidStr.toLongLong());
        if (!product)
            continue;
        const std::shared_ptr<VQProductUnit> unit = VQProductUnitDao::findByUid(change.productUnitUidStr.toLongLong());
        shoppingCartManager->addShoppingCartData(product, modeStatus.get(), lfDecimal(change.modifyStock),
                                                 platform::Decimal(), unit, nullptr, nullptr);
    }
}

void VQNRetailMainViewModel::tapProductForBooking(const ProductPtr& product)
{
    if (!product || !shoppingCartManager)
        return;
    double quantity = 0;
    double giftQuantity = 0;
    const std::shared_ptr<VQModeDataList> list = shoppingCartManager->modeDataList();
    VQModeDatasHelper::getNoSaleModeQuantityWithProduct(*product, &quantity, &giftQuantity, nullptr,
                                                        list ? *list : VQModeDataList());
    quantity += 1;
    std::shared_ptr<VQProductUnit> unit;
    if (const std::shared_ptr<VQBookingItem> line = shoppingCartManager->getBookingItemWithProductUid(product->uid))
        unit = VQProductUnitDao::findByUid(line->productUnitUid);
    shoppingCartManager->addShoppingCartData(product, modeStatus.get(), lfDecimal(quantity), lfDecimal(giftQuantity),
                                             unit, nullptr, nullptr);
}

void VQNRetailMainViewModel::purchasing()
{
    if (!shoppingCartViewModel)
        return;
    const VQModeDataList lines = shoppingCartViewModel->modeDataList ? *shoppingCartViewModel->modeDataList
                                                                     : VQModeDataList();
    QString message;
    if (shoppingCartViewModel->pendingServices)
        message = shoppingCartViewModel->pendingServices->totalInfoStringWithFlowIns(lines);
    QPointer<VQNRetailMainViewModel> self(this);
    ask(text("再次确认"), message, text("取消"), {text("确定")}, [self](int index) {
        if (!self)
            return;
        if (index != 1) {
            VQNPurchasingHelper::resetAdvancePaymentAndRemarks();
            return;
        }
        platform::Decimal paid;
        QString remarks;
        VQNPurchasingHelper::getAdvancePayment(&paid, &remarks);
        const bool confirmationRequired = !VQCashierAuthControl::hasCashierAuthWithAuthID(kConfirmPurchaseRight);
        // The cart panel sends it, prints the voucher and clears the stored
        // amount after success; a failure keeps the list, the mode and the amount.
        if (self->shoppingCartViewModel)
            self->shoppingCartViewModel->requestFlowInWithStore(nullptr, confirmationRequired ? 1 : 0, paid, remarks);
    });
}

// ---------------------------------------------------------------------------
// Settings and handover

void VQNRetailMainViewModel::processPushSettingWithComplete(std::function<void()> complete)
{
    QPointer<VQNRetailMainViewModel> self(this);
    mainscreen::enterSettings(complete, [self, complete](const QString& message) {
        if (self)
            self->showNoticeWithMessage(message, VQCashierAuthControl::kLoginAndPasswordInput, complete);
    });
}

void VQNRetailMainViewModel::showNoticeWithMessage(const QString& message, std::int64_t,
                                                   std::function<void()> complete)
{
    mainscreen::askBackOfficeCashier(message, std::move(complete));
}

void VQNRetailMainViewModel::processPushHandoverWithBlock(std::function<void(bool handoverStatus)> block)
{
    QPointer<VQNRetailMainViewModel> self(this);
    mainscreen::startHandover([self, block](bool handoverStatus) {
        if (self)
            self->actualHandoverWithBlock(block, handoverStatus);
    });
}

void VQNRetailMainViewModel::actualHandoverWithBlock(std::function<void(bool handoverStatus)> block, bool handoverStatus)
{
    if (mainscreen::handoverAllowed(isOrderComplete()) && block)
        block(handoverStatus);
}
