#include "devices/BlueToothManager.h"

#include "core/ServiceCallLog.h"

void BlueToothManager::checkBlueTooth()
{
    core::ServiceCallLog::record(QStringLiteral("BlueToothManager checkBlueTooth"));
}
