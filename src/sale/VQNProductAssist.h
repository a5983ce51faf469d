#pragma once

#include <QJsonArray>
#include <QList>

#include <cstdint>
#include <memory>

class DBConnection;
class VQProduct;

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

    using Products = QList<std::shared_ptr<VQProduct>>;
    // On a self-service device whose store does not offer every product there
    // (option "OptionCanAllProductOnSelpHelp" off), only the products whose
    // settings row allows self-service; otherwise the list as it is.
    static Products productsWithProducts(const Products& products);
    // The grid's products of a category: its enabled products by display
    // position (products without one last).
    static Products findByTypeUid(std::int64_t typeUid);
    // The art-training edition's: the category's enabled products, those
    // hidden from the web shop included, in the same order.
    static Products findForArtTrainByTypeUid(std::int64_t typeUid);
};
