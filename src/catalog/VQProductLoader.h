#pragma once

#include "catalog/VQType.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQPassProduct;
class VQPassProductPromotion;
class VQLocalPassProductPromotion;
class VQProduct;
class VQPromotionComboGroup;

namespace platform {
class DispatchQueue;
}

// The product grid's memory: the category bar (with the combo pseudo-category
// -1, the pass-product pseudo-category -2 and the add tile 0), the products of
// each category, second-level categories, single products and pass products.
// Filled from the tables on first need and kept until cleared. Every field is
// guarded by the serial queue "ProductLoader"; the operations enter it
// synchronously (but `setTypeUid` and `checkRefershProductTypes`), so none may
// be called from inside a database block. Lists and products are handed out
// as copies the caller may change.
class VQProductLoader {
public:
    // A product grid element: a product, a combo group (-1) or a pass-product
    // offer (-2).
    using Element = std::shared_ptr<VQObject>;
    using Elements = QList<Element>;
    using Types = QList<std::shared_ptr<VQType>>;

    static constexpr std::int64_t kComboTypeUid = -1;
    static constexpr std::int64_t kPassProductTypeUid = -2;
    static constexpr std::int64_t kAddTypeUid = 0;

    static VQProductLoader& sharedInstance();

    // Copies of the bar's categories; nothing before the first build.
    static std::optional<Types> getTypes();
    static void loadProductLoader();
    static void clear();
    // Drops the categories, the product lists and the products; the combo and
    // pass-product state stays.
    static void invalidProductsCache();
    static Elements productsByTypeUid(std::int64_t typeUid);
    // The cached list itself (not a copy).
    static Types secondTypesByTypeUid(std::int64_t typeUid);
    static std::shared_ptr<VQType> typeByTypeUid(std::int64_t typeUid);
    // A copy of the product, or nullptr; a uid once found missing stays
    // missing until the next clear.
    static std::shared_ptr<VQProduct> productByUid(std::int64_t uid);
    // Queued: stores that very list for the category; a null list changes nothing.
    static void setTypeUid(std::int64_t typeUid, const std::optional<Elements>& products);
    static QList<std::shared_ptr<VQPassProduct>> getPassProducts();
    static QList<std::shared_ptr<VQPassProductPromotion>> passProductPromotions();
    static std::shared_ptr<VQPassProductPromotion> passProductPromotionByProductUid(std::int64_t productUid);
    static std::shared_ptr<VQPassProduct> passProductByProductUid(std::int64_t productUid);
    // Queued: rebuilds the bar when the combo or pass-product pseudo-category
    // no longer matches the present moment.
    static void checkRefershProductTypes();
    void invalidCacheByTypeUid(std::int64_t typeUid);

    // The offer sort (configuration type 1087): 1 SKU, 2 pinyin, 3 selling
    // price, 4 barcode; otherwise the order as it is.
    static Elements sortProductList(const Elements& list);

private:
    VQProductLoader();
    template <class F> auto onQueue(F&& f);

    void loadTypes();
    void checkComboGroupWithCurrDate(const QDateTime& now);
    void checkPassProductWithCurrDate(const QDateTime& now);
    const QList<std::shared_ptr<VQPassProduct>>& passProductsField();
    const QList<std::shared_ptr<VQPassProductPromotion>>& passProductPromotionsField();
    Elements findByTypeUid(std::int64_t typeUid);
    bool isExistInCurrTypes(std::int64_t uid) const;
    void clearFields();
    void dropProducts();

    std::shared_ptr<platform::DispatchQueue> queue_;
    std::optional<Types> types_;
    QHash<QString, Elements> typeUidAndProductsCache_;
    QHash<QString, Types> typeUidAndSecondTypesCache_;
    std::optional<QList<std::shared_ptr<VQPromotionComboGroup>>> promotionComboGroups_;
    std::optional<QList<std::shared_ptr<VQLocalPassProductPromotion>>> localPassProductPromotions_;
    std::optional<QHash<QString, std::shared_ptr<VQPassProduct>>> productUidAndPassProductCache_;
    std::optional<QHash<QString, std::shared_ptr<VQPassProductPromotion>>> productUidAndPassProductPromotionCache_;
    std::optional<QList<std::shared_ptr<VQPassProduct>>> passProducts_;
    std::optional<QList<std::shared_ptr<VQPassProductPromotion>>> passProductPromotions_;
    // nullptr marks a uid that has no product.
    QHash<QString, std::shared_ptr<VQProduct>> productUidAndProductCache_;
    std::uint64_t clearNotices_ = 0; // guarded by the queue as well
};
