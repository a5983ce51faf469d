#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `categorypointrule` as the cloud entity "SyncCategoryPointRule" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQCategoryPointRule : public VQObject {
public:
    VQCategoryPointRule() = default;
    VQCategoryPointRule(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t categoryUid = 0;
    std::int32_t ruleType = 0;
    platform::Decimal fixedPoint;
    platform::Decimal sellPricePercent;
};
