#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>

#include <cstdint>

class DBConnection;
class DBResultSet;

// Attaches an attribute to a product (a row of `product_attribute_mapping`).
class VQProductAttributeMapping : public VQObject {
public:
    VQProductAttributeMapping() = default;
    VQProductAttributeMapping(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t productAttributeUid = 0;
    std::int64_t productUid = 0;
    std::int32_t suggest = 0; // 1: suggested for the product, counts as its default
};
