#include "foundation/time/VQRuntimeManager.h"

void VQRuntimeManager::computeRuntimeWithBlock(const std::function<void()>& block)
{
    if (block)
        block();
}
