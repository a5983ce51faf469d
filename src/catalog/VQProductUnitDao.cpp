#include "catalog/VQProductUnitDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

bool VQProductUnitDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `product_unit` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,    `uid` TEXT UNIQUE,"
        "    `name` TEXT,    `enable` INTEGER DEFAULT 1,    `orderIndex` INTEGER DEFAULT 0    )"));
}

QList<std::shared_ptr<VQProductUnit>> VQProductUnitDao::findAll()
{
    QList<std::shared_ptr<VQProductUnit>> units;
    VQDatabase::inDatabase(
        [&](DBConnection& db) { units = fetchEntity<VQProductUnit>(db, QStringLiteral("select * from `product_unit`")); });
    return units;
}

std::shared_ptr<VQProductUnit> VQProductUnitDao::findByUid(std::int64_t uid)
{
    std::shared_ptr<VQProductUnit> unit;
    VQDatabase::inDatabase([&](DBConnection& db) { unit = findByUid(uid, db); });
    return unit;
}

std::shared_ptr<VQProductUnit> VQProductUnitDao::findByUid(std::int64_t uid, DBConnection& db)
{
    const auto rows = fetchEntity<VQProductUnit>(
        db, QStringLiteral("select * from `product_unit` where `enable`=1 and `uid`=? limit 1"), QString::number(uid));
    return rows.isEmpty() ? nullptr : rows.first();
}

bool VQProductUnitDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_unit`"));
}

namespace vqproductunitdao_registration {
const localschema::CreationRegistration tables("VQProductUnitDao", &VQProductUnitDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductUnitDao, {"product_unit"},
                                               &VQProductUnitDao::deleteAllWithDB);
} // namespace vqproductunitdao_registration
