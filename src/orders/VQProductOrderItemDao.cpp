#include "orders/VQProductOrderItemDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"

#include <QString>

bool VQProductOrderItemDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `netOrder_item` (    `uid` TEXT PRIMARY KEY,    `order_id` TEXT,"
        "    `boxNum` INTEGER DEFAULT 0,    `kds_state` INTEGER DEFAULT 0,    `product_orderId` TEXT,"
        "    `promotion_rule_uid` TEXT,    `product_uid` TEXT,    `product_name` TEXT,"
        "    `product_barcode` TEXT,    `comment` TEXT,    `unit` TEXT,    `eshop_sell_price` TEXT,"
        "    `product_quantity` TEXT,    `product_buy_price` TEXT,    `product_sell_price` TEXT,"
        "    `customer_discount` TEXT,    `customer_price` TEXT,    `box_price` TEXT,"
        "    `manual_discount` TEXT,    `product_total_profit` TEXT,    `product_total_amount` TEXT,"
        "    `product_discount` TEXT,    `is_customer_point` INTEGER DEFAULT 0,"
        "    `is_customer_discount` INTEGER DEFAULT 0    )"));
    (void)alterTableWithPackageNo(db);
    (void)alterTableWithDiscountTypes(db);
    (void)alterTableWithUsedPoint(db);
    (void)alterTableWithPointExchangeRuleUid(db);
    (void)alterTableWithProductEshopSellprice(db);
    (void)alterTableWithAppliedCustomerPassProductUid(db);
    (void)db.executeUpdate(QStringLiteral("create index if not exists `product_orderId_index` on `netOrder_item`(`product_orderId`)"));
    return created;
}

bool VQProductOrderItemDao::alterTableWithPackageNo(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `packageNo` text"), db);
}

bool VQProductOrderItemDao::alterTableWithDiscountTypes(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `discountTypes` text"), db);
}

bool VQProductOrderItemDao::alterTableWithUsedPoint(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `usedPoint` text"), db);
}

bool VQProductOrderItemDao::alterTableWithPointExchangeRuleUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `pointExchangeRuleUid` text"), db);
}

bool VQProductOrderItemDao::alterTableWithProductEshopSellprice(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `product_eshop_sellprice` text"), db);
}

bool VQProductOrderItemDao::alterTableWithAppliedCustomerPassProductUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `netOrder_item` add `appliedCustomerPassProductUid` text"), db);
}

namespace vqproductorderitemdao_registration {
const localschema::CreationRegistration tables("VQProductOrderItemDao", &VQProductOrderItemDao::createTableWithDB);
} // namespace vqproductorderitemdao_registration
