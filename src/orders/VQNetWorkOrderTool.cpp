#include "orders/VQNetWorkOrderTool.h"

#include "foundation/json/JsonHelpers.h"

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
