#include "catalog/VQProductTagMappingDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"

bool VQProductTagMappingDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `producttagmapping` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, "
        "`productUid` TEXT NOT NULL, `productTagUid` TEXT NOT NULL, `createdDateTime` TEXT NOT NULL, "
        "UNIQUE(`productUid`, `productTagUid`))"));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findAll()
{
    return catalogqueries::rows<VQProductTagMapping>(QStringLiteral("select * from `producttagmapping`"));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductTagUidStr(const QString& productTagUid)
{
    return catalogqueries::rows<VQProductTagMapping>(
        QStringLiteral("select * from `producttagmapping` where `productTagUid`=?"), productTagUid);
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductTagUid(std::int64_t productTagUid)
{
    return findByProductTagUidStr(QString::number(productTagUid));
}

QList<std::shared_ptr<VQProductTagMapping>> VQProductTagMappingDao::findByProductUid(std::int64_t productUid)
{
    return catalogqueries::rows<VQProductTagMapping>(
        QStringLiteral("select * from `producttagmapping` where `productUid`=?"), QString::number(productUid));
}

bool VQProductTagMappingDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `producttagmapping`"));
}

namespace vqproducttagmappingdao_registration {
const localschema::CreationRegistration tables("VQProductTagMappingDao", &VQProductTagMappingDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductTagMappingDao, {"producttagmapping"},
                                               &VQProductTagMappingDao::deleteAllWithDB);
} // namespace vqproducttagmappingdao_registration
