#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;

// A guider: a member of staff credited with a sale, a row of `guider`.
class VQGuider : public VQObject {
public:
    VQGuider() = default;
    VQGuider(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    QString name;
    bool enabled = false; // only rows holding 1 are read; a soft delete writes -1
    QString jobNumber;
    QString tel;
    QString photoPath;
    QString remarks;
    platform::Decimal passProductCommissionPercent;
    platform::Decimal shoppingCardCommissionPercent;
    std::int32_t limitGuideProduct = 0; // 1: serves only the products of its rules
    bool isWorking = false;             // busy on a parked line; never stored

    // A copy that is not marked busy.
    std::shared_ptr<VQGuider> copy() const;
};
