#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `pay_method_switch` as the cloud entity "SyncPayMethodSwitch" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQPayMethodSwitch : public VQObject {
public:
    VQPayMethodSwitch() = default;
    VQPayMethodSwitch(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    QString payMethod;
    std::int32_t payMethodCode = 0;
    std::int32_t enable = 0;
    QString showName;
};
