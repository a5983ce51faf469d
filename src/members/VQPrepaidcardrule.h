#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `prepaidcardrule` as the cloud entity "SyncPrepaidCardRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQPrepaidcardrule : public VQObject {
public:
    VQPrepaidcardrule() = default;
    VQPrepaidcardrule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t rid = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    std::int32_t enable = 0;
    platform::Decimal cardAmount;
    platform::Decimal depositAmount;
    platform::Decimal sellPrice;
    QString beginDateTime;
    QString endDateTime;
    QString dateTime;
    QString name;
};
