#include "orders/VQNetWorkOrderControl.h"

#include "orders/OnlineOrderService.h"

void VQNetWorkOrderControl::processSyncNetworkOrder(const QJsonArray& orders)
{
    if (!orders.isEmpty())
        OnlineOrderService::current()->processSyncNetworkOrder(orders);
}
