#include "catalog/unpack/VQPackAndUnpackControl.h"

#include "account/VQNTradeVersionControl.h"
#include "api/VQNMainHttpManager.h"
#include "catalog/VQCaseProductItemForRetail.h"
#include "catalog/VQCaseProductItemForRetailDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductStock.h"
#include "catalog/VQUnPackCaseProductRequestModel.h"
#include "catalog/unpack/VQOfflineUnPackCaseProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserOption.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/decimal/Decimal.h"
#include "platform/prompts/Prompts.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <utility>

namespace vqpackandunpack_detail {

QString text(const char* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(chinese));
}

void refuse(const VQPackAndUnpackControl::CompletionBlock& completion)
{
    platform::Prompts::shared().alert({QString(), text("购买数量不能超过最大库存"), {{text("OK")}}}, [](int) {});
    completion(false, std::nullopt);
}

double stockOf(const VQProduct& product)
{
    return product.stock.isNaN() ? 0 : product.stock.doubleValue();
}

// How many requests one check may send.
constexpr int kMaxRequests = 2;

// No connection: no network at all, or a cloud that cannot be reached (on a
// desktop the same thing for the person at the counter).
bool isOffline(const VQError& error)
{
    return error.errorCode == -1009 || error.errorCode == -1004;
}

void verify(const VQPackAndUnpackControl::ProductPtr& product, double quantity,
            const VQPackAndUnpackControl::GetTotalQuantityBlock& getTotalQuantity,
            const VQPackAndUnpackControl::RefreshStockBlock& refreshStockForUnpack,
            const VQPackAndUnpackControl::CompletionBlock& completion, int requestsSent)
{
    getTotalQuantity(product->uid, [=](double onOrder) {
        const double need = onOrder + quantity;
        if (need <= stockOf(*product)) {
            completion(true, std::nullopt);
            return;
        }
        const bool enforced = VQUserOption::isStockBelowZero();
        const auto itemRow = VQCaseProductItemForRetailDao::findByProductUid(product->uid);
        if (!itemRow && !enforced) {
            completion(true, std::nullopt);
            return;
        }
        if (product->noStock == 1) {
            completion(true, std::nullopt);
            return;
        }
        const auto caseRow = VQCaseProductItemForRetailDao::findByLargeProductUid(product->uid);
        if (caseRow && !enforced) {
            completion(true, std::nullopt);
            return;
        }
        VQPackAndUnpackControl::needApiUnpackWithProduct(
            product, quantity, getTotalQuantity, [=](bool needUnpack, std::int64_t itemUid) {
                // An answer that did not raise the stock enough gets one more request, no more.
                if (!needUnpack || itemUid == 0 || requestsSent >= kMaxRequests) {
                    refuse(completion);
                    return;
                }
                const auto request = std::make_shared<VQUnPackCaseProductRequestModel>(
                    itemUid, VQUnPackCaseProductRequestModel::stockText(need));
                VQPackAndUnpackControl::requestUnpack(
                    request,
                    [=](const VQPackAndUnpackControl::StockList& stocks) {
                        VQPackAndUnpackControl::refreshStockForUnPackApiResponse(stocks, product);
                        refreshStockForUnpack(stocks);
                        for (const auto& stock : stocks) {
                            if (stock && VQCaseProductItemForRetailDao::findByLargeProductUid(stock->productUid)
                                && !stock->stock.isNaN() && stock->stock.doubleValue() == 0) {
                                completion(false, VQError::localErrorWithErrorMessage(text("数据错误")));
                                return;
                            }
                        }
                        verify(product, quantity, getTotalQuantity, refreshStockForUnpack, completion, requestsSent + 1);
                    },
                    [=](const VQError& error, const std::optional<VQPackAndUnpackControl::StockList>& stocks) {
                        VQPackAndUnpackControl::refreshStockForUnPackApiResponse(stocks, product);
                        refreshStockForUnpack(stocks);
                        if (isOffline(error)) {
                            VQPackAndUnpackControl::saveOfflineUnPackCaseProduct(product->uid, need);
                            completion(true, error);
                            return;
                        }
                        VQPackAndUnpackControl::processUnPackApiFailResponseWithProduct(product, error);
                        completion(false, error);
                    });
            });
    });
}

} // namespace vqpackandunpack_detail

using namespace vqpackandunpack_detail;

bool VQPackAndUnpackControl::isNewPackAndUnpack()
{
    return VQNTradeVersionControl::isRetailVersionDisplayType() && VQUserConfigAssist::isNewPackAndUnpack();
}

void VQPackAndUnpackControl::verifyCanBuyProduct(const ProductPtr& product, double quantity,
                                                 GetTotalQuantityBlock getTotalQuantity,
                                                 RefreshStockBlock refreshStockForUnpack, CompletionBlock completion)
{
    if (!completion)
        completion = [](bool, const std::optional<VQError>&) {};
    if (!refreshStockForUnpack)
        refreshStockForUnpack = [](const std::optional<StockList>&) {};
    if (!getTotalQuantity)
        getTotalQuantity = [](std::int64_t, const std::function<void(double)>& reply) { reply(0); };
    if (!product) {
        completion(false, std::nullopt);
        return;
    }
    verify(product, quantity, getTotalQuantity, refreshStockForUnpack, completion, 0);
}

void VQPackAndUnpackControl::needApiUnpackWithProduct(const ProductPtr& product, double quantity,
                                                      const GetTotalQuantityBlock& getTotalQuantity,
                                                      const DecisionBlock& completion)
{
    const auto itemRow = product ? VQCaseProductItemForRetailDao::findByProductUid(product->uid) : nullptr;
    if (!isNewPackAndUnpack() || !itemRow) {
        completion(false, 0);
        return;
    }
    const auto caseProduct = VQProductDao::findByUid(itemRow->caseProductUid);
    const std::int64_t caseUid = caseProduct ? caseProduct->uid : 0;
    getTotalQuantity(caseUid, [=](double casesOnOrder) {
        // Whole cases only: the stock's text read as an integer (3.9 is 3 cases).
        const std::int64_t caseStock =
            caseProduct && !caseProduct->stock.isNaN() ? caseProduct->stock.stringValue().section(QLatin1Char('.'), 0, 0).toLongLong() : 0;
        const double available = static_cast<double>(caseStock) - casesOnOrder;
        const double perCase = itemRow->caseItemProductQuantity.isNaN() ? 0 : itemRow->caseItemProductQuantity.doubleValue();
        const double obtainable = perCase * available;
        const bool enforced = VQUserOption::isStockBelowZero();
        getTotalQuantity(product->uid, [=](double itemsOnOrder) {
            const bool yes = !enforced || (available > 0 && quantity + itemsOnOrder <= obtainable + stockOf(*product));
            completion(yes, yes ? itemRow->caseItemProductUid : 0);
        });
    });
}

void VQPackAndUnpackControl::requestUnpack(const RequestPtr& request, std::function<void(const StockList&)> success,
                                           std::function<void(const VQError&, const std::optional<StockList>&)> failure)
{
    VQNMainHttpManager::requestUnPackByNeedStock(request, std::move(success), std::move(failure));
}

void VQPackAndUnpackControl::refreshShoppingCartStock(const VQOrderManager& orderManager, const StockList& datas)
{
    const VQOrderManager::Items lines = orderManager.resItems();
    for (const auto& stock : datas) {
        if (!stock)
            continue;
        for (const auto& line : lines) {
            if (!line || line->productUid != stock->productUid)
                continue;
            if (const std::shared_ptr<VQProduct> product = line->product())
                product->stock = stock->stock;
        }
    }
}

void VQPackAndUnpackControl::refreshStockForUnPackApiResponse(const std::optional<StockList>& stocks,
                                                              const ProductPtr& product)
{
    if (!stocks || stocks->isEmpty())
        return;
    (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const auto& stock : *stocks) {
            if (!stock)
                continue;
            if (product && product->uid == stock->productUid)
                product->stock = stock->stock;
            const double figure = stock->stock.isNaN() ? 0 : stock->stock.doubleValue();
            (void)VQProductDao::updateCloudStock(figure, stock->productUid, db);
        }
    });
}

void VQPackAndUnpackControl::processUnPackApiFailResponseWithProduct(const ProductPtr& product, const VQError& error)
{
    if (!product)
        return;
    const std::int32_t code = error.serverErrorCode;
    if (code < 5011 || code > 5016 || code == 5013)
        return;
    const auto itemRow = VQCaseProductItemForRetailDao::findByProductUid(product->uid);
    const std::int64_t caseUid = itemRow ? itemRow->caseProductUid : 0;
    VQDatabase::inDatabase([&](DBConnection& db) {
        switch (code) {
        case 5011:
            if (caseUid != 0)
                (void)VQProductDao::deleteByUid(caseUid, db);
            break;
        case 5012: (void)VQProductDao::deleteByUid(product->uid, db); break;
        case 5014: (void)VQCaseProductItemForRetailDao::deleteByProductUid(product->uid, db); break;
        case 5015:
            if (caseUid != 0)
                (void)VQProductDao::updateEnabled(false, caseUid, db);
            break;
        case 5016: (void)VQProductDao::updateEnabled(false, product->uid, db); break;
        default: break;
        }
    });
}

void VQPackAndUnpackControl::saveOfflineUnPackCaseProduct(std::int64_t productUid, double atLeastNeedCaseItemProductStock)
{
    VQDatabase::inDatabase([&](DBConnection& db) {
        (void)VQOfflineUnPackCaseProductDao::saveData({QString::number(productUid), atLeastNeedCaseItemProductStock}, db);
    });
}

QList<VQPackAndUnpackControl::RequestPtr> VQPackAndUnpackControl::unpacksFromOrders(
    const QList<std::shared_ptr<VQOrder>>& orders)
{
    QList<RequestPtr> requests;
    for (const auto& order : orders) {
        if (!order)
            continue;
        for (const auto& line : order->items) {
            if (!line)
                continue;
            RequestPtr found;
            for (const RequestPtr& request : std::as_const(requests)) {
                if (request->caseItemProductUid == line->productUid)
                    found = request;
            }
            if (found) {
                found->atLeastNeedCaseItemProductStock = VQUnPackCaseProductRequestModel::stockText(
                    found->atLeastNeedCaseItemProductStock.toDouble() + line->quantity);
            } else {
                requests << std::make_shared<VQUnPackCaseProductRequestModel>(
                    line->productUid, VQUnPackCaseProductRequestModel::stockText(line->quantity));
            }
        }
    }
    return requests;
}

void VQPackAndUnpackControl::processOfflineUnpackWithOrders(const QList<std::shared_ptr<VQOrder>>& orders)
{
    auto requests = std::make_shared<QList<RequestPtr>>(unpacksFromOrders(orders));
    if (!requests->isEmpty())
        requestUnpackChain(requests->first(), requests);
}

void VQPackAndUnpackControl::requestUnpackChain(const RequestPtr& request,
                                                const std::shared_ptr<QList<RequestPtr>>& unpacks)
{
    const auto removeAll = [request, unpacks] {
        unpacks->removeIf([&](const RequestPtr& other) { return *other == *request; });
    };
    requestUnpack(
        request,
        [request, unpacks, removeAll](const StockList& stocks) {
            removeAll();
            refreshStockForUnPackApiResponse(stocks, nullptr);
            deleteOfflineUnPackData(request->caseItemProductUid);
            if (!unpacks->isEmpty())
                requestUnpackChain(unpacks->first(), unpacks);
        },
        [request, removeAll](const VQError& error, const std::optional<StockList>& stocks) {
            removeAll();
            refreshStockForUnPackApiResponse(stocks, nullptr);
            processUnPackApiFailResponseWithProduct(VQProductDao::findByUid(request->caseItemProductUid), error);
            if (isOffline(error)) {
                VQDatabase::inDatabase([&](DBConnection& db) {
                    (void)VQOfflineRequestUnpackApiFailObjectDao::saveData(
                        {QString::number(request->caseItemProductUid), request->atLeastNeedCaseItemProductStock.toDouble()},
                        db);
                });
            } else {
                deleteOfflineUnPackData(request->caseItemProductUid);
            }
        });
}

void VQPackAndUnpackControl::deleteOfflineUnPackData(std::int64_t productUid)
{
    const QString uid = QString::number(productUid);
    VQDatabase::inDatabase([&](DBConnection& db) {
        (void)VQOfflineRequestUnpackApiFailObjectDao::deleteWithProductUid(uid, db);
        (void)VQOfflineUnPackCaseProductDao::deleteWithProductUid(uid, db);
    });
}

void VQPackAndUnpackControl::checkOfflineUnPackDatas()
{
    QList<VQOfflineUnpackRecord> records;
    VQDatabase::inDatabase([&](DBConnection& db) {
        records = VQOfflineRequestUnpackApiFailObjectDao::findAll(db) + VQOfflineUnPackCaseProductDao::findAll(db);
    });
    auto requests = std::make_shared<QList<RequestPtr>>();
    for (const VQOfflineUnpackRecord& record : std::as_const(records))
        *requests << std::make_shared<VQUnPackCaseProductRequestModel>(
            record.productUid.toLongLong(), VQUnPackCaseProductRequestModel::stockText(record.atLeastNeedCaseItemProductStock));
    if (!requests->isEmpty())
        requestUnpackChain(requests->first(), requests);
}

void VQPackAndUnpackControl::clearOfflineUnPackCaseProductWithProductUids(const QStringList& productUids)
{
    (void)VQDatabase::inTransaction([&](DBConnection& db, bool&) {
        for (const QString& uid : productUids) {
            (void)VQOfflineRequestUnpackApiFailObjectDao::deleteWithProductUid(uid, db);
            (void)VQOfflineUnPackCaseProductDao::deleteWithProductUid(uid, db);
        }
    });
}
