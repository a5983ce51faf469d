#pragma once

#include "catalog/VQPhoto.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class DBConnection;

// Data access of `photo`, the products' pictures, filled by the data
// synchronisation. Every read by barcode goes through the barcode copied onto
// the photo when it was stored or repaired. Operations without a connection
// open their own database block (call them outside one).
class VQPhotoDao {
public:
    using Record = std::shared_ptr<VQPhoto>;
    static inline const QString kSyncTableName = QStringLiteral("SyncProductImage");

    // The table, then its three later columns; answers whether the creation
    // succeeded. Each column added marks the entity for a full download.
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    [[nodiscard]] static bool alterTableWithIsCover(DBConnection& db);
    [[nodiscard]] static bool alterTableWithBarcode(DBConnection& db);
    [[nodiscard]] static bool alterTableWithProductName(DBConnection& db);

    static QList<Record> findAll();
    static QList<Record> findAllWithDB(DBConnection& db);
    // Every picture of that barcode, cover or not, in the table's order.
    static QList<Record> findBigImagesByBarcode(const QString& barcode);
    // The same list, handed to the block later on the main queue (also when empty).
    static void findBigImagesByBarcode(const QString& barcode, std::function<void(QList<Record>)> block);
    // The cover pictures of that barcode.
    static QList<Record> findSmallImagesByBarcode(const QString& barcode);
    // The path of the first cover picture of that barcode; null when none.
    static QString getImageCoverPathByBarcode(const QString& barcode);
    // Shorter names the picture lookups use.
    static QList<Record> findByBarcode(const QString& barcode) { return findBigImagesByBarcode(barcode); }
    static Record findCoverByBarcode(const QString& barcode);

    // Stores one picture object ("uid", "path", "isCover") of the product named
    // by its "sdkProduct"."uid".
    [[nodiscard]] static bool saveJsonData(const QJsonObject& image, DBConnection& db);
    // Inserts or updates one picture of that product, copying the enabled
    // product's barcode onto it (none when the product is missing or disabled).
    // The product's name is left as it was.
    [[nodiscard]] static bool saveJsonData(const QJsonObject& image, std::int64_t productUid, DBConnection& db);
    [[nodiscard]] static bool deleteByProductUid(std::int64_t productUid, DBConnection& db);
    // Every picture of the product, and a picture whose own uid is the product's.
    static void deleteFromProductUid(std::int64_t productUid, DBConnection& db);
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
    // Gives the pictures stored without a barcode the barcode and name of
    // their product, once it is enabled and has a barcode.
    static void syncProductUidByNoBarcode(DBConnection& db);
};
