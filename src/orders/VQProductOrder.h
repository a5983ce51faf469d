#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"
#include "orders/VQProductOrderItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// An online order as the device keeps it in `product_order`: the fields the
// refunds, the order operations and the delivery requests read.
class VQProductOrder : public VQObject {
public:
    std::int64_t orderID = 0;     // `order_id`, JSON "id"
    QString orderNo;              // `order_no`: unique, the order's identity
    QString webOrderNo;           // `web_order_no`
    QString paymentMethod;        // `payment_method`: set by the web shop ("cash", "Alipay"...)
    std::int32_t payType = 0;     // `pay_type`: 2 paid online, otherwise cash on delivery
    std::int64_t state = 0;       // `state`
    std::int64_t logisticsOrderUid = 0; // uid of its delivery order; 0 when none
    QString logisticsPlatform;    // the delivery platform's name; null when none
    std::int64_t cargoType = 0;   // not stored: chosen for a delivery request
    // Not stored: the online shop's package and shipping fees of an order
    // cashiered at the counter; added after the whole-order discount.
    platform::Decimal packageFee;
    platform::Decimal shippingFee;
    QList<std::shared_ptr<VQProductOrderItem>> orderItems;

    static std::shared_ptr<VQProductOrder> initWithResultSet(DBResultSet& rs, DBConnection& db);
    // An order object of the cloud; its items from "productorderitems" when
    // that is a non-empty array, otherwise from "orderItems".
    static std::shared_ptr<VQProductOrder> fromJson(const QJsonObject& json);
};
