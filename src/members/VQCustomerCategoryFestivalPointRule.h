#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `customercategoryfestivalpointrule` as the cloud entity "SyncCustomerCategoryFestivalPointRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCustomerCategoryFestivalPointRule : public VQObject {
public:
    VQCustomerCategoryFestivalPointRule() = default;
    VQCustomerCategoryFestivalPointRule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    std::int64_t categoryUid = 0;
    platform::Decimal multiple;
    QString beginDate;
    QString endDate;
};
