#include "orders/VQNetOrderQueryConfigSetting.h"

#include "orders/OnlineOrderService.h"

void VQNetOrderQueryConfigSetting::initBind()
{
    OnlineOrderService::current()->followPollingSettings();
}
