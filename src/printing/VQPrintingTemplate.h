#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `printing_template` as the cloud entity "SyncLabelPrintingTemplate" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQPrintingTemplate : public VQObject {
public:
    VQPrintingTemplate() = default;
    VQPrintingTemplate(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    QString labelType;
    QString specType;
    QString title;
    QString printTemplate;
    std::int32_t isDefault = 0;
    QString templateJson;
    QString printSettingJson;
    QString specTypeValue;
};
