#pragma once

// How the online-order polling follows the cloud's polling settings. Its work
// is done by the installed OnlineOrderService.
class VQNetOrderQueryConfigSetting {
public:
    // From now on the polling follows the settings (restarting when they change).
    static void initBind();

    VQNetOrderQueryConfigSetting() = delete;
};
