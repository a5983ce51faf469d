#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `restaurant_area` as the cloud entity "SyncRestaurantArea" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQRestaurantArea : public VQObject {
public:
    VQRestaurantArea() = default;
    VQRestaurantArea(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    QString name;
};
