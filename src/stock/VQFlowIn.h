#pragma once

#include "catalog/VQProduct.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>

// One product of a transfer or a purchase, kept in memory only.
class VQFlowIn : public VQObject {
public:
    QString productName; // full display name
    std::int64_t productUid = 0;
    std::int64_t categoryUid = 0;
    std::shared_ptr<VQProduct> product;
    platform::Decimal updateStock; // the quantity moved, in the unit productUnitUid
    platform::Decimal buyPrice;    // of one base unit
    double sellPrice = 0;
    QString barcode;
    std::int64_t supplierUid = 0; // 0: none
    std::int64_t productUnitUid = 0;
};
