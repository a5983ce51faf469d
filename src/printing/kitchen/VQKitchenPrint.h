#pragma once

#include "core/database/VQObject.h"

#include <cstdint>
#include <memory>

class VQHangOrder;
class VQOrder;

// The kitchen slip job of an order or a parked order. Its slips are not built
// yet: `print` records the job in the kitchen print journal.
class VQKitchenPrint : public VQObject {
public:
    VQKitchenPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder, bool isPromptServing,
                   bool isPatchPrint, bool isAddToHangOrder, std::int64_t cookHouseClientOrderState,
                   std::shared_ptr<VQHangOrder> cookHouseClientOrder);

    void print();

    std::shared_ptr<VQOrder> order;
    std::shared_ptr<VQHangOrder> hangOrder;
    bool isPromptServing = false; // an urge to serve
    bool isPatchPrint = false;    // a reprint
    bool isAddToHangOrder = false;
    std::int64_t cookHouseClientOrderState = 0;
    std::shared_ptr<VQHangOrder> cookHouseClientOrder; // the parked order for the display clients
};
