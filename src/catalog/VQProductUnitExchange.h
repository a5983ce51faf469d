#pragma once

#include "catalog/CatalogRows.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>

class DBConnection;
class DBResultSet;

// How many base units one of a product's units holds, a row of
// `product_unit_exchange`.
class VQProductUnitExchange : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t rid MEMBER rid)
    Q_PROPERTY(std::int64_t productUid MEMBER productUid)
    Q_PROPERTY(std::int64_t productUnitUid MEMBER productUnitUid)
    Q_PROPERTY(platform::Decimal exchangeQuantity MEMBER exchangeQuantity)
    Q_PROPERTY(std::int32_t isBase MEMBER isBase)
    Q_PROPERTY(std::int32_t isRequest MEMBER isRequest)
    Q_PROPERTY(std::int32_t enable MEMBER enable)
    Q_PROPERTY(std::int32_t isStockTaking MEMBER isStockTaking)
public:
    VQProductUnitExchange() = default;
    VQProductUnitExchange(DBResultSet& rs, DBConnection&) { catalogrows::read(*this, rs); }
    QJsonObject toJsonObject() const override { return catalogrows::json(*this); }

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
