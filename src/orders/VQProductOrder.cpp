#include "orders/VQProductOrder.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>

std::shared_ptr<VQProductOrder> VQProductOrder::fromJson(const QJsonObject& json)
{
    auto order = std::make_shared<VQProductOrder>();
    order->orderID = foundation::longLongValue(json.value(QStringLiteral("id")));
    order->orderNo = foundation::textValue(json.value(QStringLiteral("orderNo")));
    order->webOrderNo = foundation::textValue(json.value(QStringLiteral("webOrderNo")));
    order->paymentMethod = foundation::textValue(json.value(QStringLiteral("paymentMethod")));
    order->payType = foundation::intValue(json.value(QStringLiteral("payType")));
    order->state = foundation::longLongValue(json.value(QStringLiteral("state")));
    order->logisticsOrderUid = foundation::longLongValue(json.value(QStringLiteral("logisticsOrderUid")));
    order->logisticsPlatform = foundation::textValue(json.value(QStringLiteral("logisticsPlatform")));
    order->cargoType = foundation::longLongValue(json.value(QStringLiteral("cargoType")));
    QJsonArray items = json.value(QStringLiteral("productorderitems")).toArray();
    if (items.isEmpty())
        items = json.value(QStringLiteral("orderItems")).toArray();
    for (const QJsonValue& item : items) {
        if (item.isObject())
            order->orderItems.append(VQProductOrderItem::fromJson(item.toObject()));
    }
    return order;
}
