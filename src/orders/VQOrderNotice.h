#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A web-shop order notice (table `order_notice`): the fields the till's
// reminders read.
class VQOrderNotice : public VQObject {
public:
    VQOrderNotice() = default;
    VQOrderNotice(DBResultSet& rs, DBConnection& db);

    bool isDelivery = false;
    bool isInvalid = false;
    // "yyyy-MM-dd HH:mm:ss"
    QString datetime;
    // The web-shop order's number.
    QString orderNO;
    // The web-shop order's total, as the shop priced it.
    double totalAmount = 0;
    double totalProfit = 0;
    double discount = 100; // percentage, 100 = none
    QString paymentMethod;
    // The items as JSON text: an array of item objects ("productBarcode",
    // "productQuantity", "productTotalAmount", ...).
    QString orderItems;
    // `order_id`: the web-shop order this notice announces.
    std::int64_t orderID = 0;
    // `is_sale`: the notice's order has been sold at the till.
    bool isSale = false;
};
