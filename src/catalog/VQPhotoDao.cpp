#include "catalog/VQPhotoDao.h"

#include "catalog/CatalogQueries.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "foundation/json/JsonHelpers.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QVariant>

#include <utility>

namespace vqphotodao_detail {

QVariant textOrNull(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() ? QVariant() : QVariant(foundation::stringValue(value));
}

} // namespace vqphotodao_detail

bool VQPhotoDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `photo`(    `uid` TEXT PRIMARY KEY,    `path` TEXT,    "
        "`product_uid` TEXT DEFAULT NULL    )"));
    // Each fails quietly once its column is there.
    (void)alterTableWithIsCover(db);
    (void)alterTableWithBarcode(db);
    (void)alterTableWithProductName(db);
    // The grid looks up a tile's picture by barcode.
    (void)db.executeUpdate(QStringLiteral("create index if not exists `photo_barcode` on `photo`(`barcode`)"));
    return created;
}

bool VQPhotoDao::alterTableWithIsCover(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `photo` add `isCover` INTEGER DEFAULT 1"), db);
}

bool VQPhotoDao::alterTableWithBarcode(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(kSyncTableName,
                                                          QStringLiteral("alter table `photo` add `barcode` text"), db);
}

bool VQPhotoDao::alterTableWithProductName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `photo` add `productName` text"), db);
}

QList<VQPhotoDao::Record> VQPhotoDao::findAll()
{
    return catalogqueries::rows<VQPhoto>(QStringLiteral("select * from `photo`"));
}

QList<VQPhotoDao::Record> VQPhotoDao::findAllWithDB(DBConnection& db)
{
    return fetchEntity<VQPhoto>(db, QStringLiteral("select * from `photo`"));
}

QList<VQPhotoDao::Record> VQPhotoDao::findBigImagesByBarcode(const QString& barcode)
{
    return catalogqueries::rows<VQPhoto>(QStringLiteral("select * from `photo` where `barcode`=?"), barcode);
}

void VQPhotoDao::findBigImagesByBarcode(const QString& barcode, std::function<void(QList<Record>)> block)
{
    QList<Record> photos = findBigImagesByBarcode(barcode);
    if (!block)
        return;
    platform::dispatchMain([block = std::move(block), photos = std::move(photos)] { block(photos); });
}

QList<VQPhotoDao::Record> VQPhotoDao::findSmallImagesByBarcode(const QString& barcode)
{
    return catalogqueries::rows<VQPhoto>(QStringLiteral("select * from `photo` where `barcode`=? and isCover=1"),
                                         barcode);
}

QString VQPhotoDao::getImageCoverPathByBarcode(const QString& barcode)
{
    const Record cover = findCoverByBarcode(barcode);
    return cover ? cover->path : QString();
}

VQPhotoDao::Record VQPhotoDao::findCoverByBarcode(const QString& barcode)
{
    return catalogqueries::first<VQPhoto>(
        QStringLiteral("select * from `photo` where `barcode`=? and isCover=1 limit 1"), barcode);
}

bool VQPhotoDao::saveJsonData(const QJsonObject& image, DBConnection& db)
{
    const QJsonObject product = image.value(QStringLiteral("sdkProduct")).toObject();
    return saveJsonData(image, foundation::longLongValue(product.value(QStringLiteral("uid"))), db);
}

bool VQPhotoDao::saveJsonData(const QJsonObject& image, std::int64_t productUid, DBConnection& db)
{
    const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(productUid, db);
    const QVariant key = vqphotodao_detail::textOrNull(image.value(QStringLiteral("uid")));
    const QVariant path = vqphotodao_detail::textOrNull(image.value(QStringLiteral("path")));
    const QVariant cover = vqphotodao_detail::textOrNull(image.value(QStringLiteral("isCover")));
    const QVariant barcode = product && !product->code.isNull() ? QVariant(product->code) : QVariant();
    const QString productText = QString::number(productUid);
    const std::optional<std::int64_t> count =
        db.intForQuery(QStringLiteral("select count(1) from `photo` where `uid`=?"), key);
    if (!count)
        return false;
    if (*count <= 0) {
        return db.executeUpdate(
            QStringLiteral("insert into `photo`(`uid`,`path`,`product_uid`,`barcode`,`isCover`) values(?,?,?,?,?)"),
            QVariantList{key, path, productText, barcode, cover});
    }
    return db.executeUpdate(
        QStringLiteral("update `photo` set `path`=?,`product_uid`=?,`barcode`=?,`isCover`=? where `uid`=?"),
        QVariantList{path, productText, barcode, cover, key});
}

bool VQPhotoDao::deleteByProductUid(std::int64_t productUid, DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `photo` where `product_uid`=?"), QString::number(productUid));
}

void VQPhotoDao::deleteFromProductUid(std::int64_t productUid, DBConnection& db)
{
    (void)deleteByProductUid(productUid, db);
    (void)db.executeUpdate(QStringLiteral("delete from `photo` where `uid`=?"), QString::number(productUid));
}

bool VQPhotoDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `photo`"));
}

void VQPhotoDao::syncProductUidByNoBarcode(DBConnection& db)
{
    for (const Record& photo : findAllWithDB(db)) {
        if (!photo->barcode.isEmpty())
            continue;
        const std::shared_ptr<VQProduct> product = VQProductDao::findByUid(photo->productUid, db);
        if (!product || product->code.isEmpty())
            continue;
        // Every picture of that product, not only this one.
        (void)db.executeUpdate(
            QStringLiteral("update `photo` set `productName`=?,`barcode`=? where `product_uid`=?"), product->name,
            product->code, QString::number(product->uid));
    }
}

namespace vqphotodao_registration {
const localschema::CreationRegistration tables("VQPhotoDao", &VQPhotoDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPhotoDao, {"photo"}, &VQPhotoDao::deleteAllWithDB);
} // namespace vqphotodao_registration
