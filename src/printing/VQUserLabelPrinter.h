#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `user_label_printer` as the cloud entity "SyncUserLabelPrinter" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQUserLabelPrinter : public VQObject {
public:
    VQUserLabelPrinter() = default;
    VQUserLabelPrinter(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t userId = 0;
    std::int64_t uid = 0;
    QString name;
};
