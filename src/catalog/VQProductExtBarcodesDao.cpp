#include "catalog/VQProductExtBarcodesDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQProductExtBarcodesDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `productExtBarcodes` (`id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "`uid` TEXT NOT NULL, `userId` TEXT, `productUid` TEXT, `extBarcode` TEXT, `createdDatetime` TEXT)"));
    // A scanned code is looked up here on every search.
    (void)db.executeUpdate(
        QStringLiteral("create index if not exists `productExtBarcodes_extBarcode` on `productExtBarcodes`(`extBarcode`)"));
    return created;
}

QList<std::shared_ptr<VQProductExtBarcodes>> VQProductExtBarcodesDao::findAll()
{
    return catalogqueries::rows<VQProductExtBarcodes>(QStringLiteral("select * from `productExtBarcodes`"));
}

QList<std::shared_ptr<VQProductExtBarcodes>> VQProductExtBarcodesDao::findByCode(const QString& code)
{
    return catalogqueries::rows<VQProductExtBarcodes>(
        QStringLiteral("select * from `productExtBarcodes` where `extBarcode`=?"), code);
}

bool VQProductExtBarcodesDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `productExtBarcodes`"));
}

namespace vqproductextbarcodesdao_registration {
const localschema::CreationRegistration tables("VQProductExtBarcodesDao", &VQProductExtBarcodesDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductExtBarcodesDao, {"productExtBarcodes"},
                                               &VQProductExtBarcodesDao::deleteAllWithDB);
} // namespace vqproductextbarcodesdao_registration
