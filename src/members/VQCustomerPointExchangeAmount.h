#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customerpointexchangeamount` as the cloud entity "SyncCustomerPointExchangeAmount" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerPointExchangeAmount : public VQObject {
public:
    VQCustomerPointExchangeAmount() = default;
    VQCustomerPointExchangeAmount(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    platform::Decimal pointExchangeAmount;
    platform::Decimal amountToExchange;
};
