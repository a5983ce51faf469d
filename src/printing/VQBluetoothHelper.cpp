#include "printing/VQBluetoothHelper.h"

#include "core/ServiceCallLog.h"

void VQBluetoothHelper::scanBluetoothServices()
{
    core::ServiceCallLog::record(QStringLiteral("VQBluetoothHelper scanBluetoothServices"));
}
