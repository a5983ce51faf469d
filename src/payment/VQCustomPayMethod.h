#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `custom_pay_method` as the cloud entity "SyncCustomPayMethod" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomPayMethod : public VQObject {
public:
    VQCustomPayMethod() = default;
    VQCustomPayMethod(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int32_t code = 0;
    QString name;
    std::int32_t enable = 0;
    QString datetime;
    std::int32_t useForRecharge = 0;
    std::int32_t orderNum = 0;
    platform::Decimal surcharge;
};
