#pragma once

#include "api/VQError.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQOrder;
class VQOrderManager;
class VQProduct;
class VQProductStock;
class VQUnPackCaseProductRequestModel;

// Case unpacking through the cloud: before a sale adds more of a loose (item)
// product than its stock holds, cases of it are opened on the cloud, the new
// stock is written to the product table and to the caller's cart, and the
// caller learns whether the quantity may be sold. Offline unpacks are kept and
// asked for again later. Main thread (the cloud answers there).
class VQPackAndUnpackControl {
public:
    using ProductPtr = std::shared_ptr<VQProduct>;
    using StockList = QList<std::shared_ptr<VQProductStock>>;
    using RequestPtr = std::shared_ptr<VQUnPackCaseProductRequestModel>;
    // The quantity of a product already on the order, given to the reply.
    using GetTotalQuantityBlock = std::function<void(std::int64_t productUid, const std::function<void(double)>& reply)>;
    using RefreshStockBlock = std::function<void(const std::optional<StockList>& stocks)>;
    using CompletionBlock = std::function<void(bool canBuy, const std::optional<VQError>& error)>;
    using DecisionBlock = std::function<void(bool needUnpack, std::int64_t caseItemProductUid)>;

    // The check before a sale adds `quantity` of the product. The completion
    // runs exactly once. After an answer that does not raise the item's stock
    // enough, one further request at most is sent before the sale is refused.
    static void verifyCanBuyProduct(const ProductPtr& product, double quantity, GetTotalQuantityBlock getTotalQuantity,
                                    RefreshStockBlock refreshStockForUnpack, CompletionBlock completion);
    static void needApiUnpackWithProduct(const ProductPtr& product, double quantity,
                                         const GetTotalQuantityBlock& getTotalQuantity, const DecisionBlock& completion);
    // A retail display edition with the cloud's unpacking switched on (configuration 126).
    static bool isNewPackAndUnpack();

    static void requestUnpack(const RequestPtr& request, std::function<void(const StockList&)> success,
                              std::function<void(const VQError&, const std::optional<StockList>&)> failure);
    // Writes each stock into the product table in one transaction, and into
    // the product when it is the one named.
    static void refreshStockForUnPackApiResponse(const std::optional<StockList>& stocks, const ProductPtr& product);
    // The cloud's codes 5011 to 5016 corrected in the local tables.
    static void processUnPackApiFailResponseWithProduct(const ProductPtr& product, const VQError& error);
    // Copies each stock into the products of the engine's cart lines of the
    // same product; nothing is written to the database.
    static void refreshShoppingCartStock(const VQOrderManager& orderManager, const StockList& datas);
    static void saveOfflineUnPackCaseProduct(std::int64_t productUid, double atLeastNeedCaseItemProductStock);

    // One request per product of the orders, the quantities summed.
    static QList<RequestPtr> unpacksFromOrders(const QList<std::shared_ptr<VQOrder>>& orders);
    static void processOfflineUnpackWithOrders(const QList<std::shared_ptr<VQOrder>>& orders);
    // Sends the request, then the next of the list on success; a failure stops the chain.
    static void requestUnpackChain(const RequestPtr& request, const std::shared_ptr<QList<RequestPtr>>& unpacks);
    static void deleteOfflineUnPackData(std::int64_t productUid);
    // Asks again for every kept record: failed retries first, then offline unpacks.
    static void checkOfflineUnPackDatas();
    static void clearOfflineUnPackCaseProductWithProductUids(const QStringList& productUids);

    VQPackAndUnpackControl() = delete;
};
