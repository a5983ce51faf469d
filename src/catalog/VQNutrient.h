#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A nutrient (or, in the beauty edition, an ingredient) of the store's list,
// a row of `nutrient`.
class VQNutrient : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t userId MEMBER userId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString unitName MEMBER unitName)
    Q_PROPERTY(platform::Decimal standardQuantity MEMBER standardQuantity)
public:
    VQNutrient() = default;
    VQNutrient(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    QString name;
    QString unitName;
    platform::Decimal standardQuantity; // reference quantity
};
