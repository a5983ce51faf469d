#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `logistics_order_distribution_info` as the cloud entity "LogisticsOrderDistributionInfo" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQLogisticsOrderDistributionInfo : public VQObject {
public:
    VQLogisticsOrderDistributionInfo() = default;
    VQLogisticsOrderDistributionInfo(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int32_t content = 0;
    QString updateTime;
    QString deliverName;
    std::int64_t logisticsOrderUid = 0;
    QString currentStatus;
    QString deliverTel;
};
