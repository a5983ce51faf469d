#include "orders/VQNetWorkOrderSourceTimer.h"

#include "orders/OnlineOrderService.h"

void VQNetWorkOrderSourceTimer::cancel()
{
    OnlineOrderService::current()->cancelPolling();
}
