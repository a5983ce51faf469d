#pragma once

// The timer of the online-order polling. Its work is done by the installed
// OnlineOrderService.
class VQNetWorkOrderSourceTimer {
public:
    static void cancel();

    VQNetWorkOrderSourceTimer() = delete;
};
