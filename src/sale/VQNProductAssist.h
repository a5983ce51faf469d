#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QString>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DBConnection;
class VQLocalPassProductPromotion;
class VQMember;
class VQProduct;
class VQPromotionComboGroup;
class VQType;

// Product helpers of the cart: the names and attribute texts of products as
// shown, printed and sent to the kitchen, and the stock helpers.
//
// A product's four attribute columns (`markStatus`, `cookHouse1` to
// `cookHouse3`) hold either a kitchen flag ("y"/"n") or a free attribute
// text; only free texts enter names. Which columns show depends on the
// edition and on where the text goes (screen, receipt, kitchen). Every text
// is composed on the calling thread and is never null, except the display
// name of a record whose name is null.
class VQNProductAssist {
public:
    using Products = QList<std::shared_ptr<VQProduct>>;

    // The display name in the interface language: a name "中文:English"
    // answers its first part in Chinese (and any language but English), its
    // second part in English; parts after the second never show.
    static QString getProductNameWithProduct(const VQProduct& product);
    static QString getProductNameWithProduct(const VQPromotionComboGroup& comboGroup);
    // The same for a raw name (a pass product's description, for one).
    static QString getProductNameWithName(const QString& rawName);

    // Display name followed by "(extend info)" when that is not empty.
    static QString getFulLProductNameWithProduct(const VQProduct& product);               // screen
    static QString getFulLProductNameForPrintWithProduct(const VQProduct& product);       // receipt
    static QString getRepestKitchenPrintFulLProductNameWithProduct(const VQProduct& product); // kitchen

    // Variant and attribute text joined by ",".
    static QString getExtendInfoWithProduct(const VQProduct& product);
    static QString getExtendInfoForPrintWithProduct(const VQProduct& product);
    static QString getRepestKitchenPrintExtendInfoWithProduct(const VQProduct& product);

    // The valid attribute texts the edition shows there, joined by ",".
    static QString getProductAttributesWithProduct(const VQProduct& product);
    static QString getProductAttributesExtWithProduct(const VQProduct& product);
    static QString getRepestKitchenPrintProductAttributesWithProduct(const VQProduct& product);

    // Whether receipts print the variant text (size, cup) and the fourth attribute: the
    // store option `Option_ticket_print_specifications` is not "0".
    static bool hasPrintSpecifications();
    // `attribute6`, or the empty text.
    static QString getMultipleSpecificationsWithProduct(const VQProduct& product);
    // `cookHouse3` as article number in the retail display type; else empty.
    static QString articleNumberWithProduct(const VQProduct& product);
    // "y" in either letter case.
    static bool isYWithAttribute(const QString& attribute);
    // Not empty and neither "y" nor "n" in either letter case.
    static bool isValidStringWithAttribute(const QString& attribute);

    // Writes each element's "stock" for its "productUid" into the local
    // product table, all in one transaction: the first write that fails rolls
    // every write of the call back. Answers whether the writes were committed.
    [[nodiscard]] static bool updateCloudStockUseTransactionWithProductList(const QJsonArray& productList);
    // The stock left after a sale: figure i for product i (the shorter list
    // bounds the pairs), in one transaction rolled back on the first failure.
    // Nothing happens for no figures.
    [[nodiscard]] static bool updateCloudStockUseTransactionWithStockNumberList(
        const std::vector<double>& stockNumberList, const std::vector<std::int64_t>& productNumberList);

    // Whether the tile shows the product as sold out: only in the sale mode
    // with stock limiting sales; a case product by its item products, any
    // other by its own stock at or below zero. A combo group never is.
    static bool isProductSoldOut(const VQProduct& product);
    static bool isProductSoldOut(const VQPromotionComboGroup& comboGroup);
    // The product's settings row marks it weighed (`isWeighing` 1); the
    // common attribute row makes it bookable (`canAppointed` 1).
    static bool isWeighingProductWithProductUid(std::int64_t productUid);
    static bool canAppointedByProductUid(std::int64_t productUid);
    // The unit price a member pays: the selling price without a member; with
    // one, the member's discount on the selling price (unrounded) when the
    // product takes member discounts, its member price otherwise.
    static platform::Decimal sellPriceByProduct(const VQProduct& product, const VQMember* member);

    // The elements whose pass product, if they are sold through one, is
    // loaded and has not expired now; the elements themselves, in order.
    static Products filterPassproductsEnableWithProducts(const Products& products);
    static QList<std::shared_ptr<VQLocalPassProductPromotion>> filterPassproductsEnableWithProducts(
        const QList<std::shared_ptr<VQLocalPassProductPromotion>>& promotions);
    // The product's pass product lies within its window now (both ends
    // included; no limits at all also counts).
    static bool hasPassproductEnableWithProductUid(std::int64_t productUid);
    // The product's pass product allows a sale now: a fixed window has begun
    // and its end is still ahead (an end equal to now is over).
    static bool isProductValidate(const VQProduct& product);

    // Whether the product is sold only while its stock lasts: its settings row
    // (`cate_setting`) has `sellState` 1. No for another value or no row. The
    // second form runs on the caller's connection.
    static bool isSellStateWithProductUid(std::int64_t productUid);
    static bool isSellStateWithProductUid(std::int64_t productUid, DBConnection& db);

    // On a self-service device whose store does not offer every product there
    // (option "OptionCanAllProductOnSelpHelp" off), only the products whose
    // settings row allows self-service; otherwise the list as it is.
    static Products productsWithProducts(const Products& products);
    // The grid's products of a category in the current working mode: its
    // enabled products, one tile per variant family outside the stock count,
    // without those the mode hides, by display position (products without one last).
    static Products findByTypeUid(std::int64_t typeUid);
    // The art-training edition's: the category's enabled products, those
    // hidden from the web shop included, in the store order; nothing folded.
    static Products findForArtTrainByTypeUid(std::int64_t typeUid);

    // ---- Variants and product lists ----
    // The variants of a product: the enabled products of its category with
    // exactly its barcode prefix (itself among them when enabled); the
    // product alone when it has no prefix. Runs on the calling thread.
    static Products getProductsByBarcode(const std::shared_ptr<VQProduct>& product);
    // The variants of all the products (a product without a prefix as a copy
    // of it), each product once, in the store order.
    static Products getProductsByBarcodes(const Products& products);
    // Sets and stores the barcode prefix of every product whose code holds a
    // "-", in one transaction; a product without "-" keeps its stored
    // prefix. Whether the writes were committed.
    [[nodiscard]] static bool processProductPreBarcode(const Products& products);
    // The grid list of the category at the index; none for an index that is
    // the not-found marker or past the end.
    static std::optional<Products> getProductsWithTypes(const QList<std::shared_ptr<VQType>>& types,
                                                        std::int64_t selectedTypeIndex);
    // One product per non-empty SPU (`attribute5`), the first met.
    static Products processMultiSpecificationsWithProducts(const Products& products);
    // One tile per barcode prefix, the first met, its price range widened to
    // all its variants' prices (not folded in the stock-count mode). Changes
    // the ranges of the given products.
    static Products filterSameProduct(const Products& products);
    // By the store's product order (products without an option row last);
    // writes each product's `order`. A pass-product offer gives its product.
    static Products sortProductList(const Products& products);
    static Products sortProductList(const QList<std::shared_ptr<VQLocalPassProductPromotion>>& promotions);
    // Whether the grid shows the product in the current edition and working mode.
    static bool hasShowWithNostockProduct(const VQProduct& product);
    // The products with an option row that does not hide them from the web
    // shop (the last row of a product decides); no row counts as hidden.
    static Products filterHiddenProductFromProducts(const Products& products);
    // Nothing when the product's option row hides it from the web shop or its
    // category's option row hides it from this device; else the product.
    static std::shared_ptr<VQProduct> filterByProductOption(const std::shared_ptr<VQProduct>& product);
};
