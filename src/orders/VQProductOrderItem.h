#pragma once

#include "core/database/VQObject.h"
#include "orders/VQNetOrderItemAttributes.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// One line of an online order: the fields the delivery request and the
// order operations read.
class VQProductOrderItem : public VQObject {
public:
    std::int64_t uid = 0;        // JSON "id"
    std::int64_t productUid = 0;
    QString productName;
    QString productBarcode;      // null when the cloud gave none
    platform::Decimal productQuantity = platform::Decimal::notANumber();
    platform::Decimal productSellPrice = platform::Decimal::notANumber();
    QString comment; // the customer's remark on the line
    platform::Decimal productDiscount = platform::Decimal::notANumber(); // percentage, NaN when not sent
    QList<std::shared_ptr<VQNetOrderItemAttributes>> orderItemAttributes;

    // An item object of the cloud. The selling price is, by preference,
    // "productEShopSellPrice", "eshopSellPrice", then "productSellPrice"; an
    // absent price, quantity or discount stays NaN (not sent); attributes from
    // "orderItemAttributes".
    static std::shared_ptr<VQProductOrderItem> fromJson(const QJsonObject& json);
};
