#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ProductCellLookups;
class VQObject;
class VQProduct;
class VQPromotionComboGroup;

// What a product tile of the grid shows, per grid entry (a combo group, a
// pass product offered in the grid, or a product) and per working mode: the
// name and price texts, whether the entry is out of stock, the stock badge of
// the count modes and the address of the entry's thumbnail. Stateless; the
// catalogue is read afresh on every call, once per key when the callers of one
// refresh share a ProductCellLookups. Pictures travel as names of the
// application's images; a null name is no picture.
class VQNProductCellManager {
public:
    using Entry = std::shared_ptr<VQObject>;

    // The six values of a tile's content, in the order the tiles receive them.
    struct Content {
        QString name;
        QString price;                // may hold two lines
        bool hideStockImage = true;   // hide the stock badge
        QString stockImage;           // the stock badge
        bool hideOutOfStock = true;   // hide the out-of-stock overlay
        QString outOfStockImage;      // the out-of-stock picture of the display type
    };
    using InfoBlock = std::function<void(const QString& name, const QString& price, bool hideStockImage,
                                         const QString& stockImage, bool hideOutOfStock,
                                         const QString& outOfStockImage)>;
    using StockImageBlock = std::function<void(bool hide, const QString& image)>;
    using ImageUrlBlock = std::function<void(const QString& url, const QString& defaultImageName)>;

    static constexpr const char* kNormalStockImage = "n_normal_stock";
    static constexpr const char* kExceptionalStockImage = "n_exceptional_stock";

    // Works the content out on the global queue; the block runs once, on the main queue.
    static void getProductInfoWithProduct(const Entry& entry, InfoBlock completeBlock,
                                          std::shared_ptr<ProductCellLookups> lookups = nullptr);
    // The same work on the calling thread.
    static Content productInfo(const Entry& entry, ProductCellLookups& lookups);

    // The badge alone (sold-out estimate list in mode 6, the pending counts
    // otherwise), worked out on the global queue; the block runs on the main queue.
    static void getStockImageWithProduct(const std::shared_ptr<VQProduct>& product, StockImageBlock completeBlock);
    // The badge of one count mode (3 or 6) on the calling thread: (hide,
    // picture); hidden for a cashier without the right to see stock figures.
    static std::pair<bool, QString> stockImage(const VQProduct& product, std::int64_t modeStatus);

    // The thumbnail address and the default picture, worked out on the global
    // queue; the block runs there too.
    static void getProductImageUrlWithProduct(const Entry& entry, ImageUrlBlock completeBlock,
                                              std::shared_ptr<ProductCellLookups> lookups = nullptr);
    // The same on the calling thread: (address, default picture name). Without
    // a usable address both are the default picture name.
    static std::pair<QString, QString> productImageUrl(const Entry& entry, ProductCellLookups& lookups);
    // The address of the thumbnail of a picture path under the store's picture
    // base address; null when either is empty, the path holds ".." or a
    // scheme, or the base is not https (plain http only on loopback).
    static QString thumbnailUrl(const QString& base, const QString& path);

    // "<sign><lowest>~<sign><highest>" by selling price; written even when both are equal.
    static QString priceRangeStringWithProducts(const QList<std::shared_ptr<VQProduct>>& products,
                                                const QString& moneySign);
    // The out-of-stock picture of the grid's display type; null for display type 3 and unknown ones.
    static QString getDiffirentOutofStockImage();

    // Out-of-stock rules (YES = out of stock).
    static bool isOutOsStock(const VQProduct& product);
    static bool isOutOsStock(const VQProduct& product, ProductCellLookups& lookups);
    static bool isOutOfStockWithProduct(const VQProduct& product);
    static bool isOutOfStockWithProduct(const VQProduct& product, ProductCellLookups& lookups);
    static bool isComboOutStockWithComboGroup(const VQPromotionComboGroup& group);
    static bool isComboOutStockWithComboGroup(const VQPromotionComboGroup& group, ProductCellLookups& lookups);

    VQNProductCellManager() = delete;
};
