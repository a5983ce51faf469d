// The working modes of the dining screen: the switch, the stock download of
// the stock modes, and resuming a stock count or a sold-out estimate.
#include "sale/main/VQNMainViewModel.h"

#include "account/VQNTradeVersionControl.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/VQCateSetting.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnitDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "platform/foundation/NotificationCenter.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/retail/MainScreenChecks.h"
#include "sale/retail/RetailPrompts.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"

#include <QPointer>

using namespace retailprompts;

void VQNMainViewModel::switchModeWithModeStatus(std::int64_t mode)
{
    // A price answer or scale reading still on its way belongs to the old mode.
    ++tapSerial_;
    pendingWeight_.reset();
    modeStatus.set(mode);
    VQModeStatusHelper::setModeStatus(mode);
    processStockUpdateWithModeStatus(mode);
}

void VQNMainViewModel::processStockUpdateWithModeStatus(std::int64_t mode)
{
    if (restProductTypeViewBlock)
        restProductTypeViewBlock();
    if (mode == 3 || mode == 6 || mode == 8) {
        QPointer<VQNMainViewModel> self(this);
        // After a failure too: the grid and the questions then work on the stock already held.
        VQNMainHttpManager::getAllProductsStockWithCompletionBlock([self, mode] {
            if (!self)
                return;
            self->refreshProductViews(true);
            if (mode == 3)
                self->processCountStock();
            else if (mode == 6) {
                if (VQNTradeVersionControl::isRepastVersion())
                    self->processAuditStockForRepast();
                else
                    self->processAuditStock();
            }
        });
        return;
    }
    refreshData();
    if (selectedTypeIndex.get() == kNotFound)
        refreshProductTypeSelected();
    else if (selectProductTypeBlock)
        selectProductTypeBlock(selectedTypeIndex.get());
}

void VQNMainViewModel::processCountStock()
{
    VQNCountControl::loadModifyStocks();
    const QMap<std::int64_t, VQNCountControl::ModifyStock> pending = VQNCountControl::modifyStocks();
    if (pending.isEmpty())
        return;
    QList<PendingCount> datas;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        datas.append({QString::number(it.key()), QString::number(it.value().productUnitUid),
                      it.value().quantity.doubleValue()});
    QPointer<VQNMainViewModel> self(this);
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
            if (self->shoppingCartViewModel && self->shoppingCartViewModel->modeDataList)
                self->shoppingCartViewModel->modeDataList->clear();
            if (self->shoppingCartManager)
                self->shoppingCartManager->removeAllForNoSaleMode();
            VQNCountControl::removeAll();
            self->refreshCart();
            self->refreshProductViews(true);
        });
}

void VQNMainViewModel::joinInCountDataToShoppingCart(const QList<PendingCount>& datas)
{
    if (!shoppingCartManager)
        return;
    for (const PendingCount& change : datas) {
        const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(change.productUidStr.toLongLong());
        if (!product)
            continue;
        const std::shared_ptr<VQProductUnit> unit = VQProductUnitDao::findByUid(change.productUnitUidStr.toLongLong());
        shoppingCartManager->addShoppingCartData(product, modeStatus.get(), mainscreen::lfDecimal(change.modifyStock),
                                                 platform::Decimal(0), unit, nullptr, nullptr);
    }
}

void VQNMainViewModel::processAuditStock()
{
    const QList<std::shared_ptr<VQAuditStockRecord>> records = mainscreen::savedAuditStockRecords();
    if (records.isEmpty())
        return;
    for (const auto& record : records) {
        // The stock just downloaded; a product no longer there has none.
        record->product = VQProductDao::findByUid(record->productUid);
        record->stock = record->product ? record->product->stock : platform::Decimal::notANumber();
    }
    QPointer<VQNMainViewModel> self(this);
    ask(text("估清"), text("是否恢复估清数据？"), text("取消"), {text("恢复"), text("清空")}, [self, records](int index) {
        if (!self)
            return;
        if (index == 1) {
            self->restoreAuditRecords(records);
            return;
        }
        if (index != 2)
            return;
        const bool deleted = VQDatabase::inTransaction(
            [](DBConnection& db, bool& rollback) { rollback = !VQAuditStockRecordDao::deleteAllWithDB(db); });
        if (!deleted) {
            refuse(text("保存失败"));
            return;
        }
        self->refreshProductViews(true);
    });
}

void VQNMainViewModel::processAuditStockForRepast()
{
    QList<std::shared_ptr<VQAuditStockRecord>> records;
    for (const std::shared_ptr<VQCateSetting>& setting : VQCateSettingDao::findAll()) {
        if (!setting || setting->sellState != 1)
            continue;
        auto record = std::make_shared<VQAuditStockRecord>();
        record->productUid = setting->productUid;
        record->isAuditStock = 0;
        record->auditStock = platform::Decimal(0);
        record->product = VQProductDao::findByUid(setting->productUid);
        record->stock = record->product ? record->product->stock : platform::Decimal::notANumber();
        records.append(record);
    }
    if (records.isEmpty())
        return;
    QPointer<VQNMainViewModel> self(this);
    ask(text("估清"), text("是否恢复估清数据？"), text("取消"), {text("恢复")}, [self, records](int index) {
        if (self && index == 1)
            self->restoreAuditRecords(records);
    });
}

void VQNMainViewModel::restoreAuditRecords(const QList<std::shared_ptr<VQAuditStockRecord>>& records)
{
    for (const auto& record : records) {
        // A product no longer on the device has no stock to keep.
        if (!record->stock.isNaN())
            VQNAuditControl::addAuditModifyStockWithProductUid(QString::number(record->productUid), record->stock,
                                                               QString::number(record->productUnitUid));
    }
    auto list = std::make_shared<VQModeDataList>();
    for (const auto& record : records)
        list->append(record);
    // One list object: an entry added through the panel or the controller is seen by both.
    if (shoppingCartViewModel) {
        shoppingCartViewModel->modeDataList = list;
        shoppingCartViewModel->refreshTableStatus.set(true);
        if (const auto manager = shoppingCartViewModel->shoppingCartManager())
            manager->setModeDataList(list);
    }
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("RefreshMainProductViewShowNotification"));
}
