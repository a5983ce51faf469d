#pragma once

#include <functional>
#include <memory>

class VQHangOrder;
class VQOrder;

// Parked-order helpers. The computation of a parked order is the order
// engine's: the sale subsystem installs it at start; until it has, nothing is
// computed.
class VQNHangOrderControl {
public:
    using Computation = std::function<std::shared_ptr<VQOrder>(const VQHangOrder&)>;

    // The order the parked order's lines make, priced by the engine; nullptr
    // without an engine or when it could not compute one.
    static std::shared_ptr<VQOrder> computeHangOrder(const VQHangOrder& hangOrder);

    // Whether parking and appending ask for the number of diners: the option
    // "vq_input_peoples", on by default.
    static bool hasShowInputPeopleNumber();
    // Whether parking and selling ask for remarks: the option
    // "vq_display_popup_remarks_on_hang_order_or_sale_setting", off by default.
    static bool hasShowInputRemark();

    // Installs (or, with an empty function, removes) the engine's computation.
    static void setComputation(Computation computation);

    VQNHangOrderControl() = delete;
};
