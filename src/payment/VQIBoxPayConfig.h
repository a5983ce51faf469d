#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `box_pay_config` as the cloud entity "SyncIBoxPayConfig" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQIBoxPayConfig : public VQObject {
public:
    VQIBoxPayConfig() = default;
    VQIBoxPayConfig(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    QString appCode;
    QString tpfUrl;
    QString apiKey;
    QString md5key;
    QString callbackUrl;
};
