#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `systemnotification` as the cloud entity "SyncSystemNotification" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQSystemNotification : public VQObject {
public:
    VQSystemNotification() = default;
    VQSystemNotification(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    std::int32_t typeNumber = 0;
    QString title;
    QString content;
};
