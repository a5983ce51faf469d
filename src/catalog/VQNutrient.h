#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// A nutrient (or, in the beauty edition, an ingredient) of the store's list,
// a row of `nutrient`.
class VQNutrient : public VQObject {
public:
    VQNutrient() = default;
    VQNutrient(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    QString name;
    QString unitName;
    platform::Decimal standardQuantity; // reference quantity
};
