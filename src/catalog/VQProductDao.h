#pragma once

#include "catalog/VQProduct.h"
#include "catalog/VQProductOption.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DBConnection;

// The local product table `product`: its schema, the cloud's per-record saves,
// every lookup and search, and the stock writes. Operations with a connection
// run on the caller's (inside its block or transaction); the others open a
// database block of their own and must not be called from inside one.
class VQProductDao {
public:
    using List = QList<std::shared_ptr<VQProduct>>;
    static inline const QString kSyncTableName = QStringLiteral("SyncProduct");

    // Schema: the table, then its nineteen column additions in order (each
    // marks "SyncProduct" for a full download when its column is new). The
    // result is that of the create statement alone.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithPinyin(DBConnection& db);
    static bool alterTableWithIsPoint(DBConnection& db);
    static bool alterTableWithIsCaseProduct(DBConnection& db);
    static bool alterTableWithPreBarcode(DBConnection& db);
    static bool alterTableWithIsGift(DBConnection& db);
    static bool alterTableWithProductionDate(DBConnection& db);
    static bool alterTableWithShelfLife(DBConnection& db);
    static bool alterTableWithMaxStock(DBConnection& db);
    static bool alterTableWithMinStock(DBConnection& db);
    static bool alterTableWithNoStock(DBConnection& db);
    static bool alterTableWithUpdatedDatetime(DBConnection& db);
    static bool alterTableWithCreatedDatetime(DBConnection& db);
    static bool alterTableWithAttribute10(DBConnection& db);
    static bool alterTableWithAttribute9(DBConnection& db);
    static bool alterTableWithAttribute8(DBConnection& db);
    static bool alterTableWithAttribute7(DBConnection& db);
    static bool alterTableWithAttribute6(DBConnection& db);
    static bool alterTableWithAttribute5(DBConnection& db);
    static bool alterTableWithSellPrice2(DBConnection& db);
    // Not part of the creation: the table keeps no display order of its own.
    static bool alterTableWithOrder(DBConnection& db);

    // Writes (caller's connection).
    // Upsert of one cloud product record by its uid: a new row starts with an
    // empty cover, no counted stock and not counted; an update keeps the
    // cover, the count, the creation time and the fields the record lacks a
    // key for. Prices, stocks and limits are rounded to two places (halves
    // away from zero); a missing key binds NULL.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& json, DBConnection& db);
    [[nodiscard]] static bool updatePreBarcode(const std::shared_ptr<VQProduct>& product, DBConnection& db);
    // Stores the barcode's pre-barcode, empty text when it has no "-".
    [[nodiscard]] static bool updatePreBarcodeByUid(std::int64_t uid, const QString& barcode, DBConnection& db);
    // Marks the product deleted (-1): the row stays.
    [[nodiscard]] static bool virtualDeleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool updateEnabled(bool enabled, std::int64_t productUid, DBConnection& db);
    [[nodiscard]] static bool updateSellPrice(const platform::Decimal& price, std::int64_t uid, DBConnection& db);
    // Sets the cover file name; a uid without a row gets a disabled row
    // holding only the cover.
    [[nodiscard]] static bool setCover(const QString& fileName, std::int64_t productUid, DBConnection& db);
    // The cover image from images/cover of the caches folder; a null image
    // when the product has no cover or its file is missing.
    static QImage coverImageForProduct(const VQProduct& product);
    [[nodiscard]] static bool deleteByUid(std::int64_t uid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    [[nodiscard]] static bool dropTableWithDB(DBConnection& db);

    // Lists. `findAll` and `findByTypeUid` set each product's display order
    // from `product_option` (kNoOrder without a row) and leave out products
    // hidden from the web shop; neither sorts. The category lists and the
    // searches also pass the self-service filter.
    static List findAll();
    static List findByTypeUid(std::int64_t typeUid);
    static List findNocareHiddenByTypeUid(std::int64_t typeUid);
    // The products of findAll created between the two dates, both included.
    static List findWithAddProductStartDate(const QDateTime& startDate, const QDateTime& endDate);
    // Keyword search over code, name and pinyin (and the SKU in a retail
    // edition); the keyword is bound, never part of the statement, and a "%"
    // in it stays a wildcard.
    static List findByBlur(const QString& keyword);
    static List findAllNotEnabledByBlur(const QString& keyword);
    static void findByBlur(const QString& keyword, const std::function<void(const List&)>& completionBlock);
    static List findByBlurCode(const QString& text);
    static List findByNameCode(const QString& name, const QString& code);
    static List findByName(const QString& name);
    static List findByFlowNumber(const QString& flowNumber);
    // The colour-size variants of the flow number; the name is not used.
    static List findeByColorSizeWithName(const QString& name, const QString& flowNumber);
    // Enabled products whose barcode begins with the prefix; nothing for an
    // empty prefix.
    static std::optional<List> findByPreCode(const QString& preCode);
    static std::optional<List> findBySPU(const QString& spu);
    static std::optional<List> findBySKU(const QString& sku);
    static std::optional<List> findBySKU(const QString& sku, DBConnection& db);
    // Every row as a map from column name to value.
    static QList<QVariantMap> findAllNotCaseEnabled();

    // Single lookups. The enabled forms need `enabled`=1; the "AllEnable"
    // and "AllByCode" forms take the row whatever `enabled` holds. Uid 0 and
    // an empty barcode find nothing.
    static std::shared_ptr<VQProduct> findByUid(std::int64_t uid);
    static std::shared_ptr<VQProduct> findByUid(std::int64_t uid, DBConnection& db);
    static std::shared_ptr<VQProduct> findAllEnableByUid(std::int64_t uid);
    static std::shared_ptr<VQProduct> findAllEnableByUid(std::int64_t uid, DBConnection& db);
    static std::shared_ptr<VQProduct> findByCode(const QString& barcode);
    static std::shared_ptr<VQProduct> findAllByCode(const QString& barcode);
    // The category of the product with that uid text; 0 when there is none.
    static std::int64_t findTypeUidByProductUid(const QString& productUid);
    static std::int32_t findCount();
    static std::shared_ptr<VQProductOption> findProductOptionByProductUid(
        std::int64_t uid, const VQProductOption::List& productOptions);

    // Stock writes (caller's connection). The cloud's stock is absolute and
    // stored through its six-decimal text.
    [[nodiscard]] static bool updateCloudStock(double stock, const platform::Decimal& withProductUid, DBConnection& db);
    [[nodiscard]] static bool updateCloudStock(double stock, std::int64_t withProductUid, DBConnection& db);
    // A sale (less) or refund (more) of a quantity: reads the current stock on
    // the caller's connection and writes the result, so two changes in a row
    // never lose one another. The new stock, or nothing when a statement failed
    // or there is no such product.
    static std::optional<platform::Decimal> changeStock(
        std::int64_t productUid, const platform::Decimal& quantity, bool isRefund, DBConnection& db);
    [[nodiscard]] static bool updateActualStock(double actualStock, std::int64_t withProductUid, DBConnection& db);
    [[nodiscard]] static bool updateCountStock(std::int64_t uid, bool countStatus, DBConnection& db);
    [[nodiscard]] static bool clearCountStock(
        std::int64_t uid, const platform::Decimal& withCloudStock, DBConnection& db);

    // Six-decimal text of a binary quantity, read back as a decimal.
    static platform::Decimal sixDecimals(double value);
};
