#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `user_printer` as the cloud entity "SyncUserPrinter" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQUserPrinter : public VQObject {
public:
    VQUserPrinter() = default;
    VQUserPrinter(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    QString name;
    std::int32_t printType = 0;
};
