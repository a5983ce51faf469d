#include "catalog/VQProductUnitExchangeDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

bool VQProductUnitExchangeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_unit_exchange` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,"
        "    `productUid` TEXT,    `productUnitUid` TEXT,    `exchangeQuantity` TEXT,    `isBase` INTEGER DEFAULT 0,"
        "    `isRequest` INTEGER DEFAULT 0,    `enable` INTEGER DEFAULT 1,    UNIQUE(`productUid`,`productUnitUid`)    )"));
    alterTableWithIsStockTaking(db);
    return created;
}

void VQProductUnitExchangeDao::alterTableWithIsStockTaking(DBConnection& db)
{
    // Fails quietly once the column is there.
    (void)VQDBUpdateManager::alterTableWithSyncTableName(
        kSyncTableName, QStringLiteral("alter table `product_unit_exchange` add `isStockTaking` INTEGER DEFAULT 0"), db);
}

QList<std::shared_ptr<VQProductUnitExchange>> VQProductUnitExchangeDao::findAll()
{
    QList<std::shared_ptr<VQProductUnitExchange>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) {
        rows = fetchEntity<VQProductUnitExchange>(db, QStringLiteral("select * from `product_unit_exchange`"));
    });
    return rows;
}

QList<std::shared_ptr<VQProductUnitExchange>> VQProductUnitExchangeDao::findByProductUid(std::int64_t productUid)
{
    QList<std::shared_ptr<VQProductUnitExchange>> rows;
    VQDatabase::inDatabase([&](DBConnection& db) { rows = findByProductUid(productUid, db); });
    return rows;
}

QList<std::shared_ptr<VQProductUnitExchange>> VQProductUnitExchangeDao::findByProductUid(std::int64_t productUid,
                                                                                         DBConnection& db)
{
    return fetchEntity<VQProductUnitExchange>(
        db, QStringLiteral("select * from `product_unit_exchange` where `enable`=1 and `productUid`=?"),
        QString::number(productUid));
}

std::shared_ptr<VQProductUnitExchange> VQProductUnitExchangeDao::findByProductUnitUid(std::int64_t productUnitUid,
                                                                                     std::int64_t productUid)
{
    std::shared_ptr<VQProductUnitExchange> row;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQProductUnitExchange>(
            db,
            QStringLiteral("select * from `product_unit_exchange` where `enable`=1 and `productUnitUid`=? and "
                           "`productUid`=? limit 1"),
            QString::number(productUnitUid), QString::number(productUid));
        if (!rows.isEmpty())
            row = rows.first();
    });
    return row;
}

bool VQProductUnitExchangeDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_unit_exchange`"));
}

namespace vqproductunitexchangedao_registration {
const localschema::CreationRegistration tables("VQProductUnitExchangeDao", &VQProductUnitExchangeDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductUnitExchangeDao, {"product_unit_exchange"},
                                               &VQProductUnitExchangeDao::deleteAllWithDB);
} // namespace vqproductunitexchangedao_registration
