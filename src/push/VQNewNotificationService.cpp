#include "push/VQNewNotificationService.h"

#include "push/PushChannelService.h"

void VQNewNotificationService::serve()
{
    PushChannelService::current()->serve();
}

void VQNewNotificationService::stop()
{
    PushChannelService::current()->stop();
}

void VQNewNotificationService::loadUnfetchedNotifyData()
{
    PushChannelService::current()->loadUnfetchedNotifyData();
}

void VQNewNotificationService::reachabilityNetworkNotification(const QVariantMap& info)
{
    PushChannelService::current()->reachabilityNetworkNotification(info);
}
