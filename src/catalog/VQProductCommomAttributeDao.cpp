#include "catalog/VQProductCommomAttributeDao.h"

#include "catalog/CatalogQueries.h"
#include "core/database/DBConnection.h"
#include "core/database/LocalDataWipe.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

namespace vqproductcommomattributedao_detail {

bool addColumn(const char* sql, DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSyncTableName(VQProductCommomAttributeDao::kSyncTableName,
                                                          QString::fromLatin1(sql), db);
}

} // namespace vqproductcommomattributedao_detail

bool VQProductCommomAttributeDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_common_attribute` (    `rid` INTEGER PRIMARY KEY AUTOINCREMENT,    "
        "`productUid` TEXT,    `rewardPoint` TEXT    )"));
    (void)alterTableWithCanAppointed(db);
    (void)alterTableWithCommissionType(db);
    (void)alterTableWithCommissionValue(db);
    (void)alterTableWithRewardPointType(db);
    (void)alterTableWithIsTiming(db);
    (void)alterTableWithMinutesForSalePrice(db);
    (void)alterTableWithAtLeastMinutes(db);
    (void)alterTableWithEnableBatch(db);
    (void)alterTableWithStockDeductionType(db);
    (void)alterTableWithPluCode(db);
    (void)alterTableWithBrandUid(db);
    (void)alterTableWithStockPosition(db);
    (void)alterTableWithDiscardPriceType(db);
    (void)alterTableWithPreparationTime(db);
    (void)alterTableWithIsPacking(db);
    return created;
}

bool VQProductCommomAttributeDao::alterTableWithCanAppointed(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `canAppointed` INTEGER DEFAULT 0", db);
}

bool VQProductCommomAttributeDao::alterTableWithCommissionType(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `commissionType` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithCommissionValue(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `commissionValue` TEXT DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithRewardPointType(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `rewardPointType` TEXT DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithIsTiming(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `isTiming` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithMinutesForSalePrice(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `minutesForSalePrice` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithAtLeastMinutes(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `atLeastMinutes` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithEnableBatch(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `enableBatch` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithStockDeductionType(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `stockDeductionType` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithPluCode(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `pluCode` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithBrandUid(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `brandUid` TEXT DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithStockPosition(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `stockPosition` TEXT DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithDiscardPriceType(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `discardPriceType` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithPreparationTime(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `preparationTime` INTEGER DEFAULT NULL", db);
}

bool VQProductCommomAttributeDao::alterTableWithIsPacking(DBConnection& db)
{
    return vqproductcommomattributedao_detail::addColumn(
        "alter table `product_common_attribute` add `isPacking` INTEGER DEFAULT NULL", db);
}

QList<VQProductCommomAttributeDao::Record> VQProductCommomAttributeDao::findAll()
{
    return catalogqueries::rows<VQProductCommomAttribute>(QStringLiteral("select * from `product_common_attribute`"));
}

VQProductCommomAttributeDao::Record VQProductCommomAttributeDao::findByProductUid(std::int64_t productUid)
{
    return catalogqueries::first<VQProductCommomAttribute>(
        QStringLiteral("select * from `product_common_attribute` where `productUid`=? limit 1"),
        QString::number(productUid));
}

QList<VQProductCommomAttributeDao::Record> VQProductCommomAttributeDao::findByBrandUid(std::int64_t brandUid)
{
    return catalogqueries::rows<VQProductCommomAttribute>(
        QStringLiteral("select * from `product_common_attribute` where `brandUid`=?"), QString::number(brandUid));
}

bool VQProductCommomAttributeDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `product_common_attribute`"));
}

namespace vqproductcommomattributedao_registration {
const localschema::CreationRegistration tables("VQProductCommomAttributeDao",
                                               &VQProductCommomAttributeDao::createTableWithDB);
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQProductCommomAttributeDao,
                                               {"product_common_attribute"},
                                               &VQProductCommomAttributeDao::deleteAllWithDB);
} // namespace vqproductcommomattributedao_registration
