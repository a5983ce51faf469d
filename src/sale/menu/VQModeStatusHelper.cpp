#include "sale/menu/VQModeStatusHelper.h"

#include <mutex>

namespace {
std::recursive_mutex& modeLock()
{
    static std::recursive_mutex mutex;
    return mutex;
}
} // namespace

VQModeStatusHelper& VQModeStatusHelper::sharedInstance()
{
    static VQModeStatusHelper* instance = new VQModeStatusHelper(); // never released
    return *instance;
}

std::int64_t VQModeStatusHelper::getModeStatus()
{
    const std::lock_guard guard(modeLock());
    return sharedInstance().modeStatus();
}

void VQModeStatusHelper::setModeStatus(std::int64_t modeStatus)
{
    const std::lock_guard guard(modeLock());
    sharedInstance().setModeStatusUnlocked(modeStatus);
}

bool VQModeStatusHelper::isModeWithoutNostockProductForBeautyOrArtVersion()
{
    return isBooking() || isCountMode() || isAuditStockMode() || isPurchasingMode() || isDiscardMode()
        || isFlowInMode();
}
