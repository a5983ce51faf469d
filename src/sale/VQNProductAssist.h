#pragma once

#include <QJsonArray>

// Product helpers of the cart (the operations used so far).
class VQNProductAssist {
public:
    // Writes each element's "stock" for its "productUid" into the local
    // product table, all in one transaction. A product whose write fails does
    // not stop the others. Answers whether every write was committed.
    [[nodiscard]] static bool updateCloudStockUseTransactionWithProductList(const QJsonArray& productList);
};
