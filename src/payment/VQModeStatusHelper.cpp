#include "payment/VQModeStatusHelper.h"

std::mutex& VQModeStatusHelper::lock()
{
    static std::mutex mutex;
    return mutex;
}

int& VQModeStatusHelper::mode()
{
    static int status = Sale;
    return status;
}

int VQModeStatusHelper::getModeStatus()
{
    const std::lock_guard guard(lock());
    return mode();
}

void VQModeStatusHelper::setModeStatus(int modeStatus)
{
    const std::lock_guard guard(lock());
    mode() = modeStatus;
}
