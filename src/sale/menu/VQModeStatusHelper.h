#pragma once

#include <cstdint>

// The one working mode of the whole process, as both main screens set it:
// 0 none yet, 1 sale, 2 refund, 3 stock count, 4 transfer-in, 5 delivery
// request, 6 sold-out estimate, 7 goods ordering, 8 discard, 9 append to a
// parked order, 10 purchasing. Memory only (starts at 0 on every run); every
// read and write takes the same lock, so any thread may ask.
class VQModeStatusHelper {
public:
    enum ModeStatus : int {
        Sale = 1,
        Refund = 2,
    };

    static VQModeStatusHelper& sharedInstance();

    static std::int64_t getModeStatus();
    // Any number is stored as given; nothing is checked or posted.
    static void setModeStatus(std::int64_t modeStatus);

    // Each predicate reads the mode once.
    static bool isSaleMode() { return getModeStatus() == 1; }
    static bool isRefund() { return getModeStatus() == 2; }
    static bool isBooking() { return getModeStatus() == 7; }
    static bool isCountMode() { return isCountModeWithModeStatus(getModeStatus()); }
    static bool isAuditStockMode() { return getModeStatus() == 6; }
    static bool isCountStockMode() { return getModeStatus() == 3; }
    static bool isFlowInMode() { return getModeStatus() == 4; }
    static bool isPurchasingMode() { return getModeStatus() == 10; }
    static bool isDiscardMode() { return getModeStatus() == 8; }
    // The stock-document modes (7, 3, 6, 10, 8, 4); one read per predicate asked.
    static bool isModeWithoutNostockProductForBeautyOrArtVersion();
    static bool isCountModeWithModeStatus(std::int64_t modeStatus) { return modeStatus == 3 || modeStatus == 6; }

    // The plain property, without the lock; only the class operations use it.
    std::int64_t modeStatus() const { return modeStatus_; }
    void setModeStatusUnlocked(std::int64_t value) { modeStatus_ = value; }

private:
    VQModeStatusHelper() = default;
    std::int64_t modeStatus_ = 0;
};
