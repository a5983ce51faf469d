#pragma once

#include "catalog/VQProduct.h"
#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>
#include <memory>

// One product of an open stock count: the book stock when it was counted and
// the counted quantity in the chosen unit. Copies share the product record.
class VQCount : public VQObject {
public:
    std::int64_t uid = 0; // the counted product
    std::int64_t typeUid = 0;
    std::shared_ptr<VQProduct> product;
    QString name; // full display name
    QString code;
    double cloudStock = 0;
    platform::Decimal actualStock; // in the unit productUnitUid
    std::int64_t productUnitUid = 0;
};
