#pragma once

#include "account/NoHandoverOrderSource.h"

// The cashier login's orders not handed over, read from the order table.
class UnreversedOrderSource final : public NoHandoverOrderSource {
public:
    QList<std::int64_t> cashierUidsOfUnreversedOrders() override;
};
