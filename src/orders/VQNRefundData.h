#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"
#include "sale/cart/VQItem.h"

#include <memory>

// One line of a refund by quantity: the sold line and how much of it comes
// back. A copy copies the line too, so fee work on copies never reaches the
// refund screen's lines.
class VQNRefundData : public VQObject {
public:
    std::shared_ptr<VQItem> item;
    platform::Decimal quantity = platform::Decimal::zero();

    std::shared_ptr<VQNRefundData> copy() const
    {
        auto data = std::make_shared<VQNRefundData>();
        data->item = item ? item->copy() : nullptr;
        data->quantity = quantity;
        return data;
    }
};
