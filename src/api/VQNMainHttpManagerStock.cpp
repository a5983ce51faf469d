// Stock documents a store sends from its no-sale modes: the stores goods
// come from, flow-in and discard.

#include "api/VQNMainHttpManager.h"

#include "account/VQCashier.h"
#include "account/VQNStore.h"
#include "account/VQNTradeVersionControl.h"
#include "account/rights/VQCashierAuthControl.h"
#include "api/VQAPIService.h"
#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQAuditStockRecordDao.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQFlowIn.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>
#include <QVariantList>

#include <utility>

namespace vqnmainhttpmanagerstock_detail {

QVariant number(std::int64_t value)
{
    return QVariant::fromValue<qint64>(value);
}

QVariantMap accountAndPassword()
{
    QVariantMap body;
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    // The pipeline keeps it out of the signed body.
    const QString password = VQAppContext::getPassword();
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    return body;
}

void storeList(VQAPIContextService& service, const char* path, VQNMainHttpManager::StoresBlock completionBlock,
               VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        "正在获取门店数据...", service, QString::fromLatin1(path), accountAndPassword(),
        [completionBlock = std::move(completionBlock)](const QJsonObject& answer) {
            const auto option = VQAppContext::getUserOption();
            const std::int32_t ownId = option ? option->userId : 0;
            QList<std::shared_ptr<VQNStore>> stores;
            for (const QJsonValue& element : answer.value(QStringLiteral("data")).toArray()) {
                if (!element.isObject())
                    continue;
                auto store = VQNStore::fromJson(element.toObject());
                if (store->userId != ownId)
                    stores.append(std::move(store));
            }
            if (completionBlock)
                completionBlock(stores);
        },
        std::move(failureBlock));
}

// The price of one base unit as the price of the line's unit: its six
// decimals times the unit's exchange, with two places at most.
QString unitBuyPrice(const VQFlowIn& line)
{
    platform::Decimal exchange = platform::Decimal::one();
    if (const auto found = VQProductUnitExchangeDao::findByProductUnitUid(line.productUnitUid, line.productUid))
        exchange = found->exchangeQuantity;
    const platform::Decimal sixPlaces = line.buyPrice.rounded(6, platform::Decimal::RoundingMode::Plain);
    return foundation::decimalStringValue(sixPlaces * exchange);
}

QVariantMap flowInItem(const VQFlowIn& line)
{
    const auto unit = VQProductUnitDao::findByUid(line.productUnitUid);
    QVariantMap item{{QStringLiteral("productUid"), number(line.productUid)},
                     {QStringLiteral("categoryUid"), number(line.categoryUid)},
                     {QStringLiteral("supplierUid"), number(line.supplierUid)},
                     {QStringLiteral("productUnitUid"), number(line.productUnitUid)},
                     {QStringLiteral("productUnitName"), unit && !unit->name.isNull() ? unit->name : QStringLiteral("")},
                     {QStringLiteral("buyPrice"), unitBuyPrice(line)},
                     {QStringLiteral("sellPrice"), storeoptionrecord::realText(line.sellPrice)},
                     {QStringLiteral("updateStock"), QVariant::fromValue(line.updateStock)}};
    // Callers always fill it; a line without one sends none rather than a made-up text.
    if (!line.barcode.isNull())
        item.insert(QStringLiteral("barcode"), line.barcode);
    return item;
}

// The quantity in the product's base unit: times the line unit's exchange
// (1 without a usable one: none, or 0, which would turn any count into 0).
platform::Decimal inBaseUnit(const platform::Decimal& quantity, std::int64_t productUnitUid, std::int64_t productUid)
{
    platform::Decimal exchange = platform::Decimal::one();
    if (const auto found = VQProductUnitExchangeDao::findByProductUnitUid(productUnitUid, productUid);
        found && !found->exchangeQuantity.isNaN() && !found->exchangeQuantity.isZero())
        exchange = found->exchangeQuantity;
    return exchange * quantity;
}

std::int64_t cashierUid()
{
    const auto cashier = VQAppContext::getCashier();
    return cashier ? cashier->uid : 0;
}

constexpr std::int64_t kCommitStockCountRight = 1604401588414652841LL;
constexpr std::int64_t kSubmitStockCountRight = 1604401832021562101LL;

// Sends a counting document under its indicator; a failure shows the
// cloud's message first. `afterSuccess` runs before the completion block.
void sendCounting(const char* progress, VQAPIContextService& service, const char* path, const QVariantMap& body,
                  std::function<void()> afterSuccess, VQNMainHttpManager::VoidBlock completionBlock,
                  VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        progress, service, QString::fromLatin1(path), body,
        [afterSuccess = std::move(afterSuccess), completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (afterSuccess)
                afterSuccess();
            if (completionBlock)
                completionBlock();
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::showAlert(error.errorMessage);
            if (failureBlock)
                failureBlock(error);
        });
}

void stocktaking(std::int64_t type, const QVariantList& items, std::function<void()> afterSuccess,
                 VQNMainHttpManager::VoidBlock completionBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    const std::int64_t cashier = cashierUid();
    QVariantMap document{{QStringLiteral("sdkStockTakingItems"), items},
                         {QStringLiteral("cashierUid"), QString::number(cashier)},
                         {QStringLiteral("auditCashierUid"), number(cashier)}};
    if (type == 6)
        document.insert(QStringLiteral("remark"), QStringLiteral("沽清库存"));
    QVariantMap body{{QStringLiteral("sdkStockTaking"), document}};
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    if (type == 3
        && (VQNTradeVersionControl::isRetailVersion() || VQNTradeVersionControl::isMaternalChildVersion()
            || VQNTradeVersionControl::isRepastVersion())) {
        if (VQCashierAuthControl::hasCashierAuthWithAuthID(kCommitStockCountRight))
            body.insert(QStringLiteral("submitType"), QStringLiteral("AUDIT_COMMIT"));
        else if (VQCashierAuthControl::hasCashierAuthWithAuthID(kSubmitStockCountRight))
            body.insert(QStringLiteral("submitType"), QStringLiteral("SUBMIT"));
    }
    const char* progress = type == 3 ? "正在提交盘点数据到云端..." : type == 6 ? "正在提交估清数据到云端..." : "";
    sendCounting(progress, VQAPIService::sharedInstance(), "auth/pad/stocktaking/add/", body, std::move(afterSuccess),
                 std::move(completionBlock), std::move(failureBlock));
}

} // namespace vqnmainhttpmanagerstock_detail

namespace stockdocs = vqnmainhttpmanagerstock_detail;

void VQNMainHttpManager::requestAllChainStoreInfosWithCompletionBlock(StoresBlock completionBlock,
                                                                     FailureBlock failureBlock)
{
    stockdocs::storeList(VQAPIService::sharedInstance(), "auth/user/getChainStoreInfos/", std::move(completionBlock),
                         std::move(failureBlock));
}

void VQNMainHttpManager::requestTransferStoreInfosWithCompletionBlock(StoresBlock completionBlock,
                                                                     FailureBlock failureBlock)
{
    stockdocs::storeList(VQAPIService2::sharedInstance(), "pos/v1/user/queryTransferStore",
                         std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestFlowInWithStoreAccount(const QString& storeAccount, std::int32_t confirmationRequired,
                                                       const platform::Decimal& paid, const QString& remarks,
                                                       const QList<std::shared_ptr<VQFlowIn>>& datas,
                                                       VoidBlock completionBlock, FailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("paid"), foundation::decimalStringValue(paid)},
                     {QStringLiteral("confirmationRequired"), confirmationRequired}};
    if (!storeAccount.isEmpty())
        body.insert(QStringLiteral("toSdkUser"), QVariantMap{{QStringLiteral("account"), storeAccount}});
    if (!remarks.isNull())
        body.insert(QStringLiteral("remark"), remarks);
    QVariantList items;
    for (const std::shared_ptr<VQFlowIn>& line : datas) {
        if (line)
            items.append(stockdocs::flowInItem(*line));
    }
    body.insert(QStringLiteral("stockFlowsInItems"), items);
    const auto cashier = VQAppContext::getCashier();
    body.insert(QStringLiteral("cashierUid"), stockdocs::number(cashier ? cashier->uid : 0));
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("uid"), stockdocs::number(VQNRandomDigitManager::simpleRandomDigit()));
    vqfacade::callShowing(
        "处理中...", VQAPIService::sharedInstance(), QStringLiteral("auth/pad/stockflows/in/"), body,
        [completionBlock = std::move(completionBlock)](const QJsonObject&) {
            if (completionBlock)
                completionBlock();
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestDiscardWithDatas(const QList<std::shared_ptr<VQDiscardInventory>>& datas,
                                                 const QString& remarks, VoidBlock completionBlock,
                                                 FailureBlock failureBlock)
{
    QVariantList items;
    for (const std::shared_ptr<VQDiscardInventory>& line : datas) {
        if (line)
            items.append(line->toJsonData());
    }
    const auto cashier = VQAppContext::getCashier();
    if (!cashier) {
        vqfacade::showAlert(vqfacade::text("收银员数据异常"));
        VQError error = VQError::errorResultModelWithErrorCode(200, QJsonValue());
        error.fromServer = false;
        if (failureBlock)
            failureBlock(error);
        return;
    }
    QVariantMap body{{QStringLiteral("cashierUid"), stockdocs::number(cashier->uid)},
                     {QStringLiteral("createdDateTime"), DateFormats::string(platform::Clock::now())},
                     {QStringLiteral("items"), items}};
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    if (!remarks.isEmpty())
        body.insert(QStringLiteral("remarks"), remarks);
    vqfacade::callShowing(
        "正在提交报损记录...", VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/discardInventory/add"), body,
        [datas, completionBlock = std::move(completionBlock)](const QJsonObject&) {
            for (const std::shared_ptr<VQDiscardInventory>& line : datas) {
                if (!line)
                    continue;
                // A product this store no longer sells keeps its row as it is:
                // there is no stock to lower.
                const auto product = VQProductDao::findByUid(line->productUid);
                if (!product)
                    continue;
                const platform::Decimal stock = product->stock - line->quantity;
                VQDatabase::inDatabase([&](DBConnection& db) {
                    (void)VQProductDao::updateCloudStock(stock.doubleValue(), product->uid, db);
                });
            }
            if (completionBlock)
                completionBlock();
        },
        [failureBlock = std::move(failureBlock)](const VQError& error) {
            vqfacade::showAlert(vqfacade::text("报损失败"));
            if (failureBlock)
                failureBlock(error);
        });
}

void VQNMainHttpManager::requestStocktakingAdd(std::int64_t type, const QList<std::shared_ptr<VQCount>>& datas,
                                              VoidBlock completionBlock, FailureBlock failureBlock)
{
    QVariantList items;
    if (type == 3) {
        for (const std::shared_ptr<VQCount>& line : datas) {
            if (!line)
                continue;
            const platform::Decimal counted = line->actualStock.rounded(6, platform::Decimal::RoundingMode::Plain);
            items.append(QVariantMap{
                {QStringLiteral("productUid"), stockdocs::number(line->uid)},
                {QStringLiteral("newStock"),
                 QVariant::fromValue(stockdocs::inBaseUnit(counted, line->productUnitUid, line->uid))},
                {QStringLiteral("productUnitUid"), stockdocs::number(line->productUnitUid)}});
        }
    }
    stockdocs::stocktaking(type, items, {}, std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestStocktakingAdd(std::int64_t type,
                                              const QList<std::shared_ptr<VQAuditStockRecord>>& datas,
                                              VoidBlock completionBlock, FailureBlock failureBlock)
{
    QVariantList items;
    if (type == 6) {
        for (const std::shared_ptr<VQAuditStockRecord>& line : datas) {
            if (!line)
                continue;
            items.append(QVariantMap{
                {QStringLiteral("productUid"), stockdocs::number(line->productUid)},
                {QStringLiteral("newStock"),
                 QVariant::fromValue(stockdocs::inBaseUnit(line->auditStock, line->productUnitUid, line->productUid))}});
        }
    }
    std::function<void()> afterSuccess;
    if (type == 6) {
        afterSuccess = [datas] {
            // The table is the last estimate sent: all of it or, on a failed
            // write, what it was.
            (void)VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
                rollback = !VQAuditStockRecordDao::deleteAllWithDB(db);
                for (const std::shared_ptr<VQAuditStockRecord>& line : datas) {
                    if (!rollback && line)
                        rollback = !VQAuditStockRecordDao::saveData(*line, db);
                }
            });
        };
    }
    stockdocs::stocktaking(type, items, std::move(afterSuccess), std::move(completionBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestEstimateProductStockWithDatas(const QList<std::shared_ptr<VQAuditStockRecord>>& datas,
                                                              VoidBlock completionBlock, FailureBlock failureBlock)
{
    QVariantList products;
    for (const std::shared_ptr<VQAuditStockRecord>& line : datas) {
        if (!line)
            continue;
        products.append(QVariantMap{
            {QStringLiteral("productUid"), stockdocs::number(line->productUid)},
            {QStringLiteral("takingStock"),
             QVariant::fromValue(stockdocs::inBaseUnit(line->auditStock, line->productUnitUid, line->productUid))},
            {QStringLiteral("takingStockUnitUid"), stockdocs::number(line->productUnitUid)}});
    }
    const QVariantMap document{{QStringLiteral("estimateProducts"), products},
                               {QStringLiteral("cashierUid"), QString::number(stockdocs::cashierUid())},
                               {QStringLiteral("dateTime"), DateFormats::string(platform::Clock::now())},
                               {QStringLiteral("uid"), QString::number(VQNRandomDigitManager::simpleRandomDigit())},
                               {QStringLiteral("remark"), QStringLiteral("沽清库存")}};
    QVariantMap body{{QStringLiteral("estimateProductDto"), document}};
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    stockdocs::sendCounting("正在提交估清数据到云端...", VQAPIService2::sharedInstance(),
                            "pos/v1/product/estimateProductStock/", body, {}, std::move(completionBlock),
                            std::move(failureBlock));
}

void VQNMainHttpManager::requestUpdateCateSellStateToNomalWithProductUids(const QStringList& productUids,
                                                                          VoidBlock completionBlock,
                                                                          FailureBlock failureBlock)
{
    QVariantMap body{{QStringLiteral("productUids"), productUids}};
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    auto afterSuccess = [productUids] {
        if (productUids.isEmpty())
            return;
        (void)VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
            for (const QString& uid : productUids) {
                if (!rollback)
                    rollback = !VQAuditStockRecordDao::deleteFromProductUid(uid.toLongLong(), db);
            }
        });
    };
    stockdocs::sendCounting("正在提交估清数据到云端...", VQAPIService2::sharedInstance(),
                            "pos/v1/product/updateCateSellStateToNormal/", body, std::move(afterSuccess),
                            std::move(completionBlock), std::move(failureBlock));
}
