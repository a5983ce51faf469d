#include "catalog/VQPhotoDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQPhotoDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `photo` (`uid` TEXT PRIMARY KEY, `path` TEXT, `product_uid` TEXT DEFAULT NULL)"));
    // Each fails quietly once its column is there.
    for (const char* sql : {"alter table `photo` add `productName` TEXT", "alter table `photo` add `barcode` TEXT",
                            "alter table `photo` add `isCover` INTEGER DEFAULT 1"})
        (void)VQDBUpdateManager::alterTableWithSyncTableName(kSyncTableName, QString::fromLatin1(sql), db);
    return created;
}

QList<std::shared_ptr<VQPhoto>> VQPhotoDao::findByBarcode(const QString& barcode)
{
    return catalogqueries::rows<VQPhoto>(QStringLiteral("select * from `photo` where `barcode`=?"), barcode);
}

std::shared_ptr<VQPhoto> VQPhotoDao::findCoverByBarcode(const QString& barcode)
{
    return catalogqueries::first<VQPhoto>(QStringLiteral("select * from `photo` where `barcode`=? and isCover=1"),
                                          barcode);
}

bool VQPhotoDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `photo`"));
}

namespace vqphotodao_registration {
const localschema::CreationRegistration tables("VQPhotoDao", &VQPhotoDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQPhotoDao, {"photo"}, &VQPhotoDao::deleteAllWithDB);
} // namespace vqphotodao_registration
