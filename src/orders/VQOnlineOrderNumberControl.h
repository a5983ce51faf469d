#pragma once

// The running numbers of online orders.
class VQOnlineOrderNumberControl {
public:
    // Clears the option vq_last_online_order_sn_number and sets the running
    // number back to 1.
    static void clearOrderNumber();

    VQOnlineOrderNumberControl() = delete;
};
