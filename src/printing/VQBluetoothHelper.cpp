#include "printing/VQBluetoothHelper.h"

#include "printing/BluetoothPrinterService.h"

void VQBluetoothHelper::scanBluetoothServices()
{
    BluetoothPrinterService::current()->scanBluetoothServices();
}
