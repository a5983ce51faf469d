#include "devices/VQSocketService.h"

#include "core/ServiceCallLog.h"

void VQSocketService::start()
{
    core::ServiceCallLog::record(QStringLiteral("VQSocketService start"));
}

void VQSocketService::stop()
{
    core::ServiceCallLog::record(QStringLiteral("VQSocketService stop"));
}
