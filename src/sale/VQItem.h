#pragma once

#include "platform/decimal/Decimal.h"

#include <cstdint>

// One line of goods as the promotion tables hand them out: a product and its
// quantity (a product set entry, a redemption product). The cart's own line
// grows from here.
class VQItem {
public:
    std::int64_t productUid = 0;
    platform::Decimal quantity;
};
