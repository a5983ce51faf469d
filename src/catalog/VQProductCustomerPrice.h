#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A product's price for one member or one member category, a row of
// `product_customer_price`.
class VQProductCustomerPrice : public VQObject {
public:
    VQProductCustomerPrice() = default;
    VQProductCustomerPrice(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    std::int64_t categoryUid = 0;
    std::int64_t customerUid = 0;
    platform::Decimal price;
    std::int32_t salable = 0; // non-zero: the entry applies
    platform::Decimal minQuantity;
    platform::Decimal baseQuantity;
};
