#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customercategory` as the cloud entity "SyncCustomerCategory" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerCategory : public VQObject {
public:
    VQCustomerCategory() = default;
    VQCustomerCategory(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    QString name;
    platform::Decimal discount;
    std::int32_t enable = 0;
    std::int32_t isPoint = 0;
    QString defaultImagePath;
    std::int32_t payUpgrade = 0;
    platform::Decimal purchaseAmount;
};
