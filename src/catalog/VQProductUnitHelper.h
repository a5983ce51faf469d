#pragma once

#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitExchange.h"
#include "catalog/VQProductUnitInfo.h"
#include "platform/decimal/Decimal.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

// The unit rules of the catalogue over the unit tables. Every call reads the
// tables afresh in database blocks of its own: call it outside one.
class VQProductUnitHelper {
public:
    using Exchanges = QList<std::shared_ptr<VQProductUnitExchange>>;

    // The unit of the last exchange marked base (nothing when that unit is
    // missing or disabled).
    static std::shared_ptr<VQProductUnit> getBaseProductUnitWithProductUid(std::int64_t productUid);
    static std::shared_ptr<VQProductUnit> getBaseProductUnitWithProductUnitExchanges(const Exchanges& exchanges);
    // The unit of the last exchange marked for requests, else the base unit.
    static std::shared_ptr<VQProductUnit> getDefaultProductUnitWithProductUid(std::int64_t productUid);
    static std::shared_ptr<VQProductUnit> getDefaultProductUnitWithProductUnitExchanges(const Exchanges& exchanges);
    // Over a unit list and its unit uid -> exchange map: the first unit marked
    // for requests, else the first marked base, else nothing. A unit missing
    // from the map counts as neither.
    static std::shared_ptr<VQProductUnit>
    getDefaultProductUnit(const QList<std::shared_ptr<VQProductUnit>>& units,
                          const QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>>& unitAndUnitExchangeDict);
    // The first unit marked for requests (the goods-ordering unit); no
    // fallback to the base unit.
    static std::shared_ptr<VQProductUnit>
    getBookingProductUnit(const QList<std::shared_ptr<VQProductUnit>>& units,
                          const QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>>& unitAndUnitExchangeDict);
    // The product's usable units and their exchanges; never nullptr.
    static std::shared_ptr<VQProductUnitInfo> fetchProductUnitInfoWithProductUid(std::int64_t productUid);
    // The base-unit price of one of that unit: the price times the unit's
    // exchange quantity, exactly (factor 1 without an enabled exchange). An
    // absent price, or uid 0, comes back unchanged.
    static std::optional<platform::Decimal> price(const std::optional<platform::Decimal>& price,
                                                  std::int64_t productUid, std::int64_t productUnitUid);
    // The same for a binary price, read through its six-decimal text; a price
    // that gives no number (NaN, infinite) gives 0.
    static platform::Decimal doublePrice(double price, std::int64_t productUid, std::int64_t productUnitUid);
};
