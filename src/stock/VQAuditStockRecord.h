#pragma once

#include "catalog/VQProduct.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>
#include <memory>

// One product of a sold-out estimate: its stock and the estimated quantity.
class VQAuditStockRecord : public VQObject {
public:
    std::int64_t productUid = 0;
    std::int32_t isAuditStock = 0;
    platform::Decimal stock;
    platform::Decimal auditStock; // in the unit productUnitUid
    std::shared_ptr<VQProduct> product;
    std::int64_t productUnitUid = 0;
};
