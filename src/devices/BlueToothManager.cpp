#include "devices/BlueToothManager.h"

#include "devices/BluetoothScaleService.h"

#include <utility>

void BlueToothManager::checkBlueTooth()
{
    BluetoothScaleService::current()->checkBlueTooth();
}

bool BlueToothManager::isAvailable()
{
    return BluetoothScaleService::current()->isAvailable();
}

void BlueToothManager::getStringFromBlueToothWithCompletionBlock(std::function<void(const QString& text)> completion)
{
    BluetoothScaleService::current()->getStringFromBlueTooth(std::move(completion));
}
