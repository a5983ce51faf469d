#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customer_point_exchange_product` as the cloud entity "SyncCustomerPointExchangeProduct" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerPointExchangeProduct : public VQObject {
public:
    VQCustomerPointExchangeProduct() = default;
    VQCustomerPointExchangeProduct(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t productUid = 0;
    platform::Decimal pointExchangeOneProduct;
};
