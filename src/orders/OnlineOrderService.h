#pragma once

#include <QJsonArray>

#include <memory>

// The polling of unfinished online orders, as the rest of the system reaches
// it (through VQNetWorkOrderSourceTimer and VQNetOrderQueryConfigSetting). The
// online-order subsystem installs it at start and removes it at exit.
class OnlineOrderService {
public:
    virtual ~OnlineOrderService() = default;

    // Cancels the polling timer.
    virtual void cancelPolling() = 0;
    // From now on the polling follows the cloud's polling settings (and
    // restarts when they change).
    virtual void followPollingSettings() = 0;
    // Sets the running online-order number back to 1.
    virtual void resetOrderNumber() = 0;
    // Starts the polling of unfinished online orders (after a cashier login).
    virtual void startQueryUnCompleteOrder() {}
    // Pushed online orders in the cloud's object form, handled like polled
    // ones when this device takes pushed orders. Returns at once.
    virtual void processSyncNetworkOrder(const QJsonArray& orders) { (void)orders; }

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<OnlineOrderService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<OnlineOrderService> service);
};
