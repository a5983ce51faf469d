#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

// One product written off, with its reason.
class VQDiscardInventory : public VQObject {
public:
    std::int64_t productUid = 0;
    platform::Decimal quantity;
    platform::Decimal buyPrice;
    platform::Decimal sellPrice;
    std::int64_t reasonUid = 0;
    QString productBarcode;
    QString productName; // full display name
    QString productCategoryName;
    QString reasonDetail; // null when the reason is missing or disabled
};
