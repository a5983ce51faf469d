#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <cstdint>

class DBConnection;
class DBResultSet;

// How many base units one of a product's units holds, a row of
// `product_unit_exchange`.
class VQProductUnitExchange : public VQObject {
public:
    VQProductUnitExchange() = default;
    VQProductUnitExchange(DBResultSet& rs, DBConnection& db);
    QJsonObject toJsonObject() const override;

    std::int64_t rid = 0;
    std::int64_t productUid = 0;
    std::int64_t productUnitUid = 0;
    // Base units in one of this unit; zero when the stored text is no number.
    platform::Decimal exchangeQuantity;
    std::int32_t isBase = 0;
    std::int32_t isRequest = 0;
    std::int32_t enable = 0;
    std::int32_t isStockTaking = 0;
};
