#pragma once

#include <QJsonArray>

#include <cstdint>

class DBConnection;

// Product helpers of the cart (the operations used so far).
class VQNProductAssist {
public:
    // Writes each element's "stock" for its "productUid" into the local
    // product table, all in one transaction. A product whose write fails does
    // not stop the others. Answers whether every write was committed.
    [[nodiscard]] static bool updateCloudStockUseTransactionWithProductList(const QJsonArray& productList);

    // Whether the product is sold only while its stock lasts: its settings row
    // (`cate_setting`) has `sellState` 1. No for another value or no row. The
    // second form runs on the caller's connection.
    static bool isSellStateWithProductUid(std::int64_t productUid);
    static bool isSellStateWithProductUid(std::int64_t productUid, DBConnection& db);
};
