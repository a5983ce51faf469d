#pragma once

#include "core/database/VQObject.h"

#include <cstdint>
#include <functional>

// Watches the network's reachability (through the installed
// ReachabilitySource), tells the push channel about each change and, when the
// network comes back, has the queued cashier sign-ins resent. The screens
// that start monitoring give one report block; each start replaces the block
// of the one before. Main thread only.
class VQNetworkDetection : public VQObject {
public:
    using ReportBlock = std::function<void(bool reachable)>;

    static VQNetworkDetection& sharedInstance();

    // Whether the last status known is reachable (1 or 2).
    static bool isNetworkConnected();
    // Makes `block` (or none) the single report block and starts monitoring.
    static void AFNReachability(ReportBlock block);
    void instanceAFNReachability(ReportBlock block);
    // The effects of one status change, before the report block runs.
    void updateAvailability(std::int64_t status);

    // Run after a change to a reachable status; the shift subsystem installs
    // the resending of queued sign-ins, sign-outs and offline orders here.
    static void setResendQueuedSignins(std::function<void()> resend);

private:
    VQNetworkDetection() = default;
    void statusChanged(std::int64_t status);

    ReportBlock block_;
};
