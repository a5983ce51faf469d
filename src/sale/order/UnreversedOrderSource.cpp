#include "sale/order/UnreversedOrderSource.h"

#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

QList<std::int64_t> UnreversedOrderSource::cashierUidsOfUnreversedOrders()
{
    QList<std::int64_t> cashiers;
    for (const auto& order : VQOrderDao::findUnreversedOrder())
        cashiers.append(order->cashierUid);
    return cashiers;
}
