#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A unit of the store's unit list, a row of `product_unit`.
class VQProductUnit : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t rid MEMBER rid)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(std::int32_t enable MEMBER enable)
    Q_PROPERTY(std::int32_t orderIndex MEMBER orderIndex)
public:
    VQProductUnit() = default;
    VQProductUnit(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int64_t rid = 0;
    std::int64_t uid = 0;
    QString name;
    std::int32_t enable = 0; // 1: in use
    std::int32_t orderIndex = 0;
};
