#include "devices/VQSocketClient.h"

#include "core/ServiceCallLog.h"

void VQSocketClient::stop()
{
    core::ServiceCallLog::record(QStringLiteral("VQSocketClient stop"));
}
