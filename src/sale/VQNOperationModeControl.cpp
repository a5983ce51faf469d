#include "sale/VQNOperationModeControl.h"

#include "sale/menu/VQModeStatusHelper.h"

std::int64_t VQNOperationModeControl::operationMode()
{
    return VQModeStatusHelper::getModeStatus();
}

void VQNOperationModeControl::setOperationMode(std::int64_t mode)
{
    VQModeStatusHelper::setModeStatus(mode);
}

bool VQNOperationModeControl::isSaleMode()
{
    switch (VQModeStatusHelper::getModeStatus()) {
    case 1:
    case 2:
    case 5:
    case 9:
        return true;
    default:
        return false;
    }
}

bool VQNOperationModeControl::isRefundMode()
{
    return VQModeStatusHelper::getModeStatus() == 2;
}
