#include "orders/VQProductOrderDao.h"

#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/LocalSchema.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QString>

bool VQProductOrderDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `product_order` (    `order_id` TEXT PRIMARY KEY,"
        "    `customer_id` TEXT,    `customer_uid` TEXT,    `guider_uid` TEXT,    `sync_uid` TEXT,"
        "    `customer_address` TEXT,    `customer_name` TEXT,    `customer_number` TEXT,"
        "    `customer_tel` TEXT,    `datetime` TEXT,    `time` TEXT,    `receive_time` TEXT,"
        "    `reservation_time` TEXT,    `delivery_time` TEXT,    `order_no` TEXT,"
        "    `payment_method` TEXT,    `order_source` TEXT,    `web_order_no` TEXT,    `day_seq` TEXT,"
        "    `order_source_key` TEXT,    `order_source_sn` TEXT,    `comment` TEXT,"
        "    `delivery_type` INTEGER,    `pay_type` INTEGER,    `state` INTEGER DEFAULT 0,"
        "    `refund_status` INTEGER,    `has_invoiced` INTEGER,    `kds_state` INTEGER,"
        "    `pattern_length` INTEGER,    `millisecond` INTEGER,    `store_id` INTEGER,"
        "    `discount` TEXT,    `service_fee` TEXT,    `shipping_fee` TEXT,    `tax_fee` TEXT,"
        "    `total_amount` TEXT,    `total_profit` TEXT,    `total_quantity` TEXT,"
        "    `original_price` TEXT,    `package_fee` TEXT,    `customer_money_after_payment` TEXT,"
        "    `point_after_used` TEXT,    `point_to_money` TEXT,    `poi_receive` TEXT,"
        "    `used_point` TEXT,    `is_online_payment_completed` char(1) NOT NULL default 0,"
        "    `isprint` char(1) NOT NULL default 0,    `order_sn_number` INTEGER DEFAULT 0,"
        "    `is_expanding` INTEGER DEFAULT 0    )"));
    (void)alterTableWithIsExpanding(db);
    (void)alterTableWithInvoiceTitle(db);
    (void)alterTableWithUpdateTime(db);
    (void)alterTableWithLatitude(db);
    (void)alterTableWithLongitude(db);
    (void)alterTableWithPickupStoreId(db);
    (void)alterTableWithActivityFeeShopPart(db);
    (void)alterTableWithActivityFeePlatFormPart(db);
    (void)alterTableWithCancelReason(db);
    (void)alterTableWithRefundReason(db);
    (void)alterTableWithRestaurantAreaName(db);
    (void)alterTableWithRestaurantTableName(db);
    (void)alterTableWithGuestNumber(db);
    (void)alterTableWithPayMethodCode(db);
    (void)alterTableWithEshopvisitoruuid(db);
    (void)alterTableWithPointDeductState(db);
    (void)alterTableWithOrderPayinfos(db);
    (void)alterTableWithTaxpayerId(db);
    (void)alterTableWithSourceType(db);
    (void)alterTableWithBusinessType(db);
    (void)alterTableWithIsDeliveryPrint(db);
    (void)db.executeUpdate(QStringLiteral("create unique index if not exists `order_no_index` on `product_order`(`order_no`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `datetime_index` on `product_order`(`datetime`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `state_index` on `product_order`(`state`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `order_source_index` on `product_order`(`order_source`)"));
    (void)db.executeUpdate(QStringLiteral("create index if not exists `isprint_index` on `product_order`(`isprint`)"));
    (void)alterTableWithLogisticsOrderUid(db);
    (void)alterTableWithLogisticsPlatform(db);
    (void)alterTableWithShippingtemplateUid(db);
    return created;
}

bool VQProductOrderDao::alterTableWithIsExpanding(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `is_expanding` INTEGER DEFAULT 0"), db);
}

bool VQProductOrderDao::alterTableWithInvoiceTitle(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `invoiceTitle` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithUpdateTime(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `updateTime` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithLatitude(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `latitude` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithLongitude(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `longitude` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithPickupStoreId(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `pickupStoreId` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithActivityFeeShopPart(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `activityFeeShopPart` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithActivityFeePlatFormPart(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `activityFeePlatFormPart` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithCancelReason(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `cancelReason` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithRefundReason(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `refundReason` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithRestaurantAreaName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `restaurantAreaName` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithRestaurantTableName(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `restaurantTableName` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithGuestNumber(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `guestNumber` INTEGER"), db);
}

bool VQProductOrderDao::alterTableWithPayMethodCode(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `payMethodCode` INTEGER"), db);
}

bool VQProductOrderDao::alterTableWithEshopvisitoruuid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `eshopvisitoruuid` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithPointDeductState(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `pointDeductState` INTEGER DEFAULT 0"), db);
}

bool VQProductOrderDao::alterTableWithOrderPayinfos(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `orderPayinfos` text"), db);
}

bool VQProductOrderDao::alterTableWithTaxpayerId(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `taxpayerId` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithSourceType(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `source_type` INTEGER DEFAULT 0"), db);
}

bool VQProductOrderDao::alterTableWithBusinessType(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `business_type` INTEGER DEFAULT 0"), db);
}

bool VQProductOrderDao::alterTableWithIsDeliveryPrint(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `isDeliveryPrint` INTEGER DEFAULT 0"), db);
}

bool VQProductOrderDao::alterTableWithLogisticsOrderUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `logisticsOrderUid` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithLogisticsPlatform(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `logisticsPlatform` TEXT"), db);
}

bool VQProductOrderDao::alterTableWithShippingtemplateUid(DBConnection& db)
{
    return VQDBUpdateManager::alterTableWithSQL(
        QStringLiteral("alter table `product_order` add `shippingtemplateUid` TEXT"), db);
}

namespace vqproductorderdao_registration {
const localschema::CreationRegistration tables("VQProductOrderDao", &VQProductOrderDao::createTableWithDB);
} // namespace vqproductorderdao_registration

std::shared_ptr<VQProductOrder> VQProductOrder::initWithResultSet(DBResultSet& rs, DBConnection&)
{
    auto order = std::make_shared<VQProductOrder>();
    order->orderID = rs.longLongIntForColumn(QStringLiteral("order_id"));
    order->orderNo = rs.stringForColumn(QStringLiteral("order_no"));
    order->webOrderNo = rs.stringForColumn(QStringLiteral("web_order_no"));
    order->paymentMethod = rs.stringForColumn(QStringLiteral("payment_method"));
    order->payType = rs.intForColumn(QStringLiteral("pay_type"));
    order->state = rs.longLongIntForColumn(QStringLiteral("state"));
    order->logisticsOrderUid = rs.longLongIntForColumn(QStringLiteral("logisticsOrderUid"));
    order->logisticsPlatform = rs.stringForColumn(QStringLiteral("logisticsPlatform"));
    return order;
}

std::shared_ptr<VQProductOrder> VQProductOrderDao::findProductOrderByOrderNo(const QString& orderNo)
{
    std::shared_ptr<VQProductOrder> order;
    VQDatabase::inDatabase([&](DBConnection& db) {
        if (!db.tableExists(QStringLiteral("product_order")))
            return;
        const auto rows = fetchEntity<VQProductOrder>(
            db, QStringLiteral("select * from `product_order` where `order_no`= ? limit 1"), orderNo);
        if (!rows.isEmpty())
            order = rows.first();
    });
    return order;
}

bool VQProductOrderDao::deleteWithOrder(const VQProductOrder& order, DBConnection& db)
{
    if (!db.tableExists(QStringLiteral("product_order")))
        return true;
    return db.executeUpdate(QStringLiteral("delete from `product_order` where `order_no`= ?"), order.orderNo);
}
