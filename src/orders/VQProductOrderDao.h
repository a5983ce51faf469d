#pragma once

#include "orders/VQProductOrder.h"

#include <QString>

#include <memory>

class DBConnection;

// The online orders, `product_order`, kept by the device (the cloud does not fill it, so its later
// columns are plain additions).
class VQProductOrderDao {
public:
    // Creates the table when missing, its indexes, then adds its later columns; whether the create
    // statement ran.
    static bool createTableWithDB(DBConnection& db);
    static bool alterTableWithIsExpanding(DBConnection& db);
    static bool alterTableWithInvoiceTitle(DBConnection& db);
    static bool alterTableWithUpdateTime(DBConnection& db);
    static bool alterTableWithLatitude(DBConnection& db);
    static bool alterTableWithLongitude(DBConnection& db);
    static bool alterTableWithPickupStoreId(DBConnection& db);
    static bool alterTableWithActivityFeeShopPart(DBConnection& db);
    static bool alterTableWithActivityFeePlatFormPart(DBConnection& db);
    static bool alterTableWithCancelReason(DBConnection& db);
    static bool alterTableWithRefundReason(DBConnection& db);
    static bool alterTableWithRestaurantAreaName(DBConnection& db);
    static bool alterTableWithRestaurantTableName(DBConnection& db);
    static bool alterTableWithGuestNumber(DBConnection& db);
    static bool alterTableWithPayMethodCode(DBConnection& db);
    static bool alterTableWithEshopvisitoruuid(DBConnection& db);
    static bool alterTableWithPointDeductState(DBConnection& db);
    static bool alterTableWithOrderPayinfos(DBConnection& db);
    static bool alterTableWithTaxpayerId(DBConnection& db);
    static bool alterTableWithSourceType(DBConnection& db);
    static bool alterTableWithBusinessType(DBConnection& db);
    static bool alterTableWithIsDeliveryPrint(DBConnection& db);
    static bool alterTableWithLogisticsOrderUid(DBConnection& db);
    static bool alterTableWithLogisticsPlatform(DBConnection& db);
    static bool alterTableWithShippingtemplateUid(DBConnection& db);

    // The order with that number, or nullptr (also when the table is not
    // there yet). Opens its own database block.
    static std::shared_ptr<VQProductOrder> findProductOrderByOrderNo(const QString& orderNo);
    // Removes the order with that order's number, on the caller's connection.
    // Whether the delete went through (no table: nothing to delete).
    static bool deleteWithOrder(const VQProductOrder& order, DBConnection& db);

    VQProductOrderDao() = delete;
};
