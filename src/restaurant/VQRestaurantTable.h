#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `restaurant_table` as the cloud entity "SyncRestaurantTable" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQRestaurantTable : public VQObject {
public:
    VQRestaurantTable() = default;
    VQRestaurantTable(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t restaurantAreaUid = 0;
    QString number;
    QString name;
    std::int32_t enable = 0;
    std::int32_t tableOrder = 0;
};
