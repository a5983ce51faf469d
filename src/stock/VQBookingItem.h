#pragma once

#include "catalog/VQProduct.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>
#include <memory>

// One line of a goods order. A line read back from its table has no product
// until its reader looks it up.
class VQBookingItem : public VQObject {
public:
    std::int64_t uid = 0;
    std::int64_t bookingUid = 0;
    std::int64_t productUid = 0;
    platform::Decimal quantity; // in the unit productUnitUid
    std::int64_t supplierUid = 0;    // 0: none
    std::int64_t productUnitUid = 0; // 0: no unit chosen
    std::shared_ptr<VQProduct> product;
};
