#include "push/VQNewNotificationService.h"

#include "core/ServiceCallLog.h"

void VQNewNotificationService::serve()
{
    core::ServiceCallLog::record(QStringLiteral("VQNewNotificationService serve"));
}

void VQNewNotificationService::stop()
{
    core::ServiceCallLog::record(QStringLiteral("VQNewNotificationService stop"));
}
