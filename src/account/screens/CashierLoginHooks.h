#pragma once

#include <functional>

namespace platform::ui {
class ViewController;
}

// What the cashier login needs of subsystems that own more than it uses,
// installed by them at start. Without an installation the partner keys are
// not fetched and the handover records do not open.
struct CashierLoginHooks {
    // Fetches and keeps this store's device keys of the partner card
    // platform; started after a cashier login without waiting.
    std::function<void()> requestLedrixDeviceInfo;
    // The local handover records as a popup screen; `cancel` is its cancel block.
    std::function<platform::ui::ViewController*(std::function<void()> cancel)> makeHandoverLocalHistory;

    static void install(CashierLoginHooks hooks);
    static CashierLoginHooks current();
};
