#include "orders/VQOnlineOrderNumberControl.h"

#include "core/database/VQOptionDao.h"
#include "orders/OnlineOrderService.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOnlineOrders)
Q_LOGGING_CATEGORY(lcOnlineOrders, "ledrix.orders.online")

void VQOnlineOrderNumberControl::clearOrderNumber()
{
    if (!VQOptionDao::setOptionValue(QString(), QStringLiteral("vq_last_online_order_sn_number")))
        qCWarning(lcOnlineOrders, "the last online-order number could not be cleared");
    OnlineOrderService::current()->resetOrderNumber();
}
