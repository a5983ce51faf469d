#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One built-in pay method as the store configured it, a row of
// `userfixedpaymethod` filled by the cloud entity "SyncUserFixedPayMethod".
class VQUserFixedPaymethod : public VQObject {
public:
    VQUserFixedPaymethod() = default;
    VQUserFixedPaymethod(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int32_t code = 0;
    QString name;
    // 0 hides the method at the cashier.
    std::int32_t showInClient = 0;
    std::int32_t useForRecharge = 0;
    // Extra-charge rate in percent; 0 when the column holds no number.
    platform::Decimal surcharge;
    // Position in the lists; a row without one sorts after all others.
    std::int32_t orderNum = 0;
    std::int32_t enable = 0;
    QDateTime datetime;
};
