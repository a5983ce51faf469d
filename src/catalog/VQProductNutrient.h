#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>

class DBConnection;
class DBResultSet;

// How much of a nutrient one unit of a product holds, a row of `product_nutrient`.
class VQProductNutrient : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(std::int64_t userId MEMBER userId)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(std::int64_t nutrientUid MEMBER nutrientUid)
    Q_PROPERTY(platform::Decimal quantity MEMBER quantity)
public:
    VQProductNutrient() = default;
    VQProductNutrient(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

    std::int64_t uid = 0;
    std::int64_t userId = 0;
    std::int64_t productUid = 0;
    std::int64_t nutrientUid = 0;
    platform::Decimal quantity; // zero when the text is no number
};
