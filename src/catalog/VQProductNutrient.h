#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <cstdint>

class DBConnection;
class DBResultSet;

// How much of a nutrient one unit of a product holds, a row of `product_nutrient`.
class VQProductNutrient : public VQObject {
public:
    VQProductNutrient() = default;
    VQProductNutrient(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t productUid = 0;
    std::int64_t nutrientUid = 0;
    platform::Decimal quantity; // zero when the text is no number
};
