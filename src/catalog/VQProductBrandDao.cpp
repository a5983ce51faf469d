#include "catalog/VQProductBrandDao.h"

#include "catalog/CatalogDatabase.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabaseHelpers.h"
#include "foundation/time/DateFormats.h"

#include <QString>

VQProductBrand::VQProductBrand(DBResultSet& rs, DBConnection&)
    : _id(uidForColumn(rs, QStringLiteral("id")))
    , userId(uidForColumn(rs, QStringLiteral("userId")))
    , uid(uidForColumn(rs, QStringLiteral("uid")))
    , name(rs.stringForColumn(QStringLiteral("name")))
{
    const QString created = rs.stringForColumn(QStringLiteral("createdDateTime"));
    if (created.size() >= 19)
        createdDateTime = DateFormats::dateFromString(created.left(19));
}

bool VQProductBrandDao::createTableWithDB(DBConnection& db)
{
    if (!VQDBManager::tableExists(QStringLiteral("product_brand"), db))
        VQDBUpdateManager::setTableName(QStringLiteral("SyncProductBrand"), true);
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `product_brand` (    `id` TEXT PRIMARY KEY,    `uid` TEXT NOT NULL,    `userId` "
        "TEXT NOT NULL,    `name` TEXT NOT NULL,    `createdDateTime` TEXT    )"));
}

QList<std::shared_ptr<VQProductBrand>> VQProductBrandDao::findAll()
{
    QList<std::shared_ptr<VQProductBrand>> rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductBrand>(db, QStringLiteral("select * from `product_brand`"));
    });
    return rows;
}

std::shared_ptr<VQProductBrand> VQProductBrandDao::findByUid(std::int64_t uid)
{
    QList<std::shared_ptr<VQProductBrand>> rows;
    catalogdb::read([&](DBConnection& db) {
        rows = fetchEntity<VQProductBrand>(
            db, QStringLiteral("select * from `product_brand` where `uid`=? limit 1"), QString::number(uid));
    });
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQProductBrandDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_brand`"));
}

namespace vqproductbranddao_registration {
const localschema::CreationRegistration tables("VQProductBrandDao", &VQProductBrandDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(
    LocalDataWipeStep::VQProductBrandDao, {"product_brand"}, &VQProductBrandDao::deleteAllWithDB);
} // namespace vqproductbranddao_registration
