#include "orders/VQNetWorkOrderTool.h"

#include "foundation/json/JsonHelpers.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QJsonValue>

#include <optional>

QList<std::shared_ptr<VQProductOrder>> VQNetWorkOrderTool::transProductOrderWithDictArray(const QJsonArray& dictArray)
{
    QList<std::shared_ptr<VQProductOrder>> orders;
    for (const QJsonValue& element : dictArray) {
        if (element.isObject())
            orders.append(VQProductOrder::fromJson(element.toObject()));
    }
    return orders;
}

QList<std::shared_ptr<VQThirdProductOrder>>
VQNetWorkOrderTool::transThirdProductOrderWithDictArray(const QJsonArray& dictArray)
{
    QList<std::shared_ptr<VQThirdProductOrder>> orders;
    for (const QJsonValue& element : dictArray) {
        const QJsonObject entry = element.toObject();
        const std::optional<QJsonValue> announcement =
            foundation::jsonObject(foundation::textValue(entry.value(QStringLiteral("json"))));
        if (!announcement || !announcement->isObject())
            continue;
        auto order = VQThirdProductOrder::fromJson(announcement->toObject());
        order->isPayComplete = foundation::boolValue(entry.value(QStringLiteral("ticketCompleted")));
        orders.append(std::move(order));
    }
    return orders;
}

int VQNetWorkOrderTool::getNetworkOrderPlatformWithOrderSource(const QString& orderSource)
{
    if (orderSource == QLatin1String("ELEBE_WAIMAI"))
        return 3;
    if (orderSource == QLatin1String("ELEME_WAIMAI"))
        return 1;
    if (orderSource == QLatin1String("MEITUAN_WAIMAI"))
        return 2;
    if (orderSource == QLatin1String("ZQV_WAIMAI"))
        return 4;
    return 0;
}

bool VQNetWorkOrderTool::isSelfSupportNetOrderWithOrderSource(const QString& orderSource)
{
    const int platform = getNetworkOrderPlatformWithOrderSource(orderSource);
    return platform < 1 || platform > 4;
}

platform::Decimal VQNetWorkOrderTool::orderTotalAmount(const VQOrder& order)
{
    if (getNetworkOrderPlatformWithOrderSource(order.orderSource) == 0)
        return order.netAmount;
    platform::Decimal total = platform::Decimal::zero();
    for (const auto& line : order.items) {
        if (line && !line->netAmount.isNaN())
            total = total + line->netAmount;
    }
    return total;
}

void VQNetWorkOrderTool::processTotalAmountWithOrders(const QList<std::shared_ptr<VQOrder>>& orders)
{
    for (const auto& order : orders) {
        if (!order || getNetworkOrderPlatformWithOrderSource(order->orderSource) == 0)
            continue;
        const platform::Decimal total = orderTotalAmount(*order);
        order->netAmount = total;
        order->realReceiveAmount = total;
        if (order->ticketpayments && !order->ticketpayments->isEmpty() && order->ticketpayments->first())
            order->ticketpayments->first()->amount = total;
    }
}
