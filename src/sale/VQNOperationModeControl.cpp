#include "sale/VQNOperationModeControl.h"

#include <atomic>

namespace {
std::atomic<std::int32_t> currentMode {VQNOperationModeControl::kSaleMode};
}

std::int32_t VQNOperationModeControl::operationMode()
{
    return currentMode.load();
}

void VQNOperationModeControl::setOperationMode(std::int32_t mode)
{
    currentMode.store(mode);
}

bool VQNOperationModeControl::isSaleMode()
{
    switch (operationMode()) {
    case 1:
    case 2:
    case 5:
    case 9:
        return true;
    default:
        return false;
    }
}
