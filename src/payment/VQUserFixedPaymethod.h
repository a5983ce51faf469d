#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `userfixedpaymethod` as the cloud entity "SyncUserFixedPayMethod" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQUserFixedPaymethod : public VQObject {
public:
    VQUserFixedPaymethod() = default;
    VQUserFixedPaymethod(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int32_t code = 0;
    QString name;
    std::int32_t showInClient = 0;
    std::int32_t useForRecharge = 0;
    platform::Decimal surcharge;
    std::int32_t orderNum = 0;
    std::int32_t enable = 0;
    QString datetime;
};
