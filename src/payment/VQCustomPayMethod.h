#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>

class DBConnection;
class DBResultSet;

// A pay method the store defined itself, a row of `custom_pay_method` filled
// by the cloud entity "SyncCustomPayMethod". Equal by uid.
class VQCustomPayMethod : public VQObject {
public:
    VQCustomPayMethod() = default;
    VQCustomPayMethod(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    bool operator==(const VQCustomPayMethod& other) const { return uid == other.uid; }
    std::size_t hash() const { return static_cast<std::size_t>(uid); }

    std::int64_t uid = 0;
    std::int32_t code = 0;
    QString name;
    std::int32_t enable = 0;
    QDateTime datetime;
    std::int32_t useForRecharge = 0;
    // Position in the lists; a row without one sorts after all others.
    std::int32_t orderNum = 0;
    // Extra-charge rate in percent; 0 when the column holds no number.
    platform::Decimal surcharge;
    // Chosen in a list of pay methods.
    bool isSelected = false;
};
