#pragma once

#include "sale/order/VQOrder.h"

#include <memory>
#include <mutex>

// The order engine's state that other subsystems read: the current order and
// the result lines of the last promotion run. One per process.
class VQOrderManager {
public:
    static VQOrderManager& sharedInstance();

    // The current order; never nullptr (an empty order until one is set).
    std::shared_ptr<VQOrder> getOrder() const;
    void setOrder(std::shared_ptr<VQOrder> order);
    // The current result lines, as grouped by the last promotion run.
    VQOrder::Items resItems() const;
    void setResItems(VQOrder::Items items);

private:
    VQOrderManager();
    mutable std::mutex mutex_;
    std::shared_ptr<VQOrder> order_;
    VQOrder::Items resItems_;
};
