#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A unit of the store's unit list, a row of `product_unit`.
class VQProductUnit : public VQObject {
public:
    VQProductUnit() = default;
    VQProductUnit(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t rid = 0;
    std::int64_t uid = 0;
    QString name;
    std::int32_t enable = 0; // 1: in use
    std::int32_t orderIndex = 0;
};
