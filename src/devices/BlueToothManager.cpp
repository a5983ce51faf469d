#include "devices/BlueToothManager.h"

#include "devices/BluetoothScaleService.h"

void BlueToothManager::checkBlueTooth()
{
    BluetoothScaleService::current()->checkBlueTooth();
}
