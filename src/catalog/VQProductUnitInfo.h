#pragma once

#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitExchange.h"
#include "core/database/VQObject.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>

// One product's usable units with their exchanges, built in memory.
class VQProductUnitInfo : public VQObject {
public:
    std::int64_t productUid = 0;
    // In the order of the product's enabled exchanges; an exchange whose unit
    // is missing or disabled gives no entry.
    QList<std::shared_ptr<VQProductUnit>> productUnitList;
    // Unit uid -> that unit's exchange, for every unit of the list.
    QHash<std::int64_t, std::shared_ptr<VQProductUnitExchange>> unitAndUnitExchangeDict;
};
