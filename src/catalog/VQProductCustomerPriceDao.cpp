#include "catalog/VQProductCustomerPriceDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

bool VQProductCustomerPriceDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_customer_price` (`id` INTEGER PRIMARY KEY AUTOINCREMENT, `uid` TEXT, "
        "`productUid` TEXT, `categoryUid` TEXT, `price` TEXT)"));
    // Each fails quietly once its column is there.
    for (const char* sql : {"alter table `product_customer_price` add `customerUid` TEXT DEFAULT 0",
                            "alter table `product_customer_price` add `salable` INTEGER DEFAULT 1",
                            "alter table `product_customer_price` add `minQuantity` TEXT DEFAULT NULL",
                            "alter table `product_customer_price` add `baseQuantity` TEXT DEFAULT NULL"})
        (void)VQDBUpdateManager::alterTableWithSyncTableName(kSyncTableName, QString::fromLatin1(sql), db);
    return created;
}

QList<std::shared_ptr<VQProductCustomerPrice>> VQProductCustomerPriceDao::findAllWithDB(DBConnection& db)
{
    return fetchEntity<VQProductCustomerPrice>(db, QStringLiteral("select * from `product_customer_price`"));
}

std::shared_ptr<VQProductCustomerPrice> VQProductCustomerPriceDao::findByProductUidCustomerUid(std::int64_t productUid,
                                                                                              std::int64_t customerUid)
{
    if (customerUid == 0)
        return nullptr;
    return catalogqueries::first<VQProductCustomerPrice>(
        QStringLiteral("select * from `product_customer_price` where `productUid`=? and customerUid = ? limit 1"),
        QString::number(productUid), QString::number(customerUid));
}

std::shared_ptr<VQProductCustomerPrice> VQProductCustomerPriceDao::findByProductUidCategoryUid(std::int64_t productUid,
                                                                                              std::int64_t categoryUid)
{
    if (categoryUid == 0)
        return nullptr;
    return catalogqueries::first<VQProductCustomerPrice>(
        QStringLiteral("select * from `product_customer_price` where `productUid`=? and categoryUid = ? limit 1"),
        QString::number(productUid), QString::number(categoryUid));
}

bool VQProductCustomerPriceDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_customer_price`"));
}

namespace vqproductcustomerpricedao_registration {
const localschema::CreationRegistration tables("VQProductCustomerPriceDao",
                                               &VQProductCustomerPriceDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductCustomerPriceDao,
                                               {"product_customer_price"},
                                               &VQProductCustomerPriceDao::deleteAllWithDB);
} // namespace vqproductcustomerpricedao_registration
