#pragma once

#include "platform/decimal/Decimal.h"
#include "core/models/VQNCollectionViewCellModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

class DBConnection;
class DBResultSet;

// A product of the local table `product`, as every part of the system reads
// it. Several columns carry meanings other than their names (the helpers
// below say which). Two products are equal only when they are the same object.
class VQProduct : public VQNCollectionViewCellModel {
public:
    // Display order of a product without one of its own: such products sort last.
    static constexpr std::int32_t kNoOrder = std::numeric_limits<std::int32_t>::max();

    // A product made in memory: every field empty.
    VQProduct() = default;
    // The current row of a query over `product`: every column read by name; a
    // column the query does not select gives the empty value of its field.
    VQProduct(DBResultSet& rs, DBConnection& db);

    // A copy of every field; the copy starts unselected.
    std::shared_ptr<VQProduct> copyWithZone() const;

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    QString name;
    QString pinyin;
    QString code; // the barcode
    QString desc;
    QString cover; // file name under images/cover of the caches folder
    platform::Decimal buyingPrice;
    platform::Decimal sellingPrice;
    platform::Decimal memberPrice;
    bool isMemberDiscount = false;
    bool enabled = false; // `enabled` is 1 (0 disabled, -1 deleted)
    std::int64_t typeUid = 0;
    QString markStatus; // "y": an order label is printed; else a free attribute
    QString cookHouse1; // "y"/"Y": kitchen printer 1; else a free attribute
    QString cookHouse2; // "y"/"Y": kitchen printer 2; else a free attribute
    QString cookHouse3; // "y"/"Y": kitchen printer 3; else the article number (SKU)
    platform::Decimal stock;
    platform::Decimal actualStock;
    // Working fields: the price range of the variants shown as one tile.
    std::optional<platform::Decimal> minSellingPrice;
    std::optional<platform::Decimal> maxSellingPrice;
    bool countStatus = false;
    std::int64_t supplierUid = 0;
    std::int32_t order = 0; // kNoOrder after loading; the lists set it
    bool isPoint = false;
    bool isCaseProduct = false;
    QString preBarcode;
    bool isGift = false;
    QDateTime productionDate;
    std::int32_t shelfLife = 0; // days
    platform::Decimal maxStock;
    platform::Decimal minStock;
    platform::Decimal sellPrice2; // wholesale price
    QString attribute5;           // style number (SPU) shared by colour and size variants
    QString attribute6;           // pack size as printed on the label (e.g. "500g")
    QString attribute7;
    QString attribute8; // "1": a colour-size product
    QString attribute9; // "1": a mixed-sale (combination) product
    QString attribute10;
    QString _description; // the description again
    QDateTime createdDatetime;
    QDateTime updatedDatetime;
    std::int32_t noStock = 0; // 1: carries no stock (a service)

    // Whether the product is printed by kitchen printer `slot` (1 to 3).
    bool routesToKitchenPrinter(int slot) const;
    // The free attribute texts among `markStatus`, `cookHouse1` and
    // `cookHouse2`, in that order.
    QStringList freeAttributes() const;
    // The article number: `cookHouse3` when it is a free attribute; null otherwise.
    QString sku() const;
    bool isColourSizeProduct() const { return attribute8 == QStringLiteral("1"); }
    bool isMixedSale() const { return attribute9 == QStringLiteral("1"); }

    // "y" in either letter case: the product goes to that kitchen printer.
    static bool isKitchenMark(const QString& text);
    // A text of one of the reused columns that is an attribute of the
    // product: neither empty nor "y" nor "n" (either letter case).
    static bool isFreeAttribute(const QString& text);
    // The barcode up to and including its last "-" (AB-12-3 gives AB-12-);
    // null when the barcode has no "-".
    static QString preBarcodeForBarcode(const QString& barcode);
};
