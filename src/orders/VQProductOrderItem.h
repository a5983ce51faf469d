#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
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

    // An item object of the cloud. The selling price is, by preference,
    // "productEShopSellPrice", "eshopSellPrice", then "productSellPrice"; an
    // absent price or quantity stays NaN (not sent).
    static std::shared_ptr<VQProductOrderItem> fromJson(const QJsonObject& json);
};
