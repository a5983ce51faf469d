#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customer_point_rule` as the cloud entity "SyncCustomerPointRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerPointRule : public VQObject {
public:
    VQCustomerPointRule() = default;
    VQCustomerPointRule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int32_t enablePointReward = 0;
    std::int32_t pointRewardType = 0;
    platform::Decimal amountExchangePoint;
    std::int32_t enablePointExchange = 0;
    std::int32_t pointExchangeType = 0;
    platform::Decimal pointExchangeAmount;
    platform::Decimal pointExchangeOneProduct;
    platform::Decimal amountToExchange;
    platform::Decimal pointRewardRequiredAmount;
    std::int32_t barcodeProductPoint = 0;
    std::int32_t resetPoint = 0;
};
