#pragma once

#include <QList>

#include <cstdint>
#include <memory>

// Where the cashier login finds the orders not handed over yet (neither
// reversed, nor marked as reversal-sent, nor handed over): the cashier uid of
// each such order, in the order the order table returns them. The order
// subsystem installs its source at start; while none is installed there are
// no such orders.
class NoHandoverOrderSource {
public:
    virtual ~NoHandoverOrderSource() = default;
    virtual QList<std::int64_t> cashierUidsOfUnreversedOrders() = 0;

    // What is installed, or nullptr.
    static std::shared_ptr<NoHandoverOrderSource> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<NoHandoverOrderSource> source);
};
