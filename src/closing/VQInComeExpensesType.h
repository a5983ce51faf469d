#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `in_come_expenses_type` as the cloud entity "SyncIncomeExpensesType" fills it: the
// columns only, each under its cloud field name in the JSON form.
class VQInComeExpensesType : public VQObject {
public:
    VQInComeExpensesType() = default;
    VQInComeExpensesType(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t userid = 0;
    std::int64_t uid = 0;
    QString content;
    std::int32_t enable = 0;
    QString datetime;
};
