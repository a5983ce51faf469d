#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <cstdint>

// A product of the local catalogue (the fields read so far).
class VQProduct : public VQObject {
public:
    std::int64_t uid = 0;
    platform::Decimal stock;
    platform::Decimal buyingPrice;
};
