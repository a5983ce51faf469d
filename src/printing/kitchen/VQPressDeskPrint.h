#pragma once

#include "core/database/VQObject.h"

#include <cstdint>
#include <memory>

class VQHangOrder;
class VQOrder;

// The table slip job of an order or a parked order. Its slip is not built
// yet: `print` records the job in the kitchen print journal.
class VQPressDeskPrint : public VQObject {
public:
    VQPressDeskPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder,
                     std::int64_t cookHouseClientOrder);

    void print();

    std::shared_ptr<VQOrder> order;
    std::shared_ptr<VQHangOrder> hangOrder;
    std::int64_t cookHouseClientOrder = 0; // the kitchen display state
};
