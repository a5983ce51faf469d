#pragma once

#include <mutex>

// The global working mode of the cashier screens: 1 sale, 2 refund, 3 stock
// count, 4 transfer-in, 6 sell-out audit, 7 goods ordering, 8 discard,
// 10 purchasing. Least form: the mode as the main screen sets it, read from
// any thread under a lock.
class VQModeStatusHelper {
public:
    enum ModeStatus : int {
        Sale = 1,
        Refund = 2,
    };

    static int getModeStatus();
    static void setModeStatus(int modeStatus);
    static bool isSaleMode() { return getModeStatus() == Sale; }
    static bool isRefund() { return getModeStatus() == Refund; }

    VQModeStatusHelper() = delete;

private:
    static std::mutex& lock();
    static int& mode();
};
