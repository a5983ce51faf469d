#include "restaurant/VQHangOrder.h"

#include "foundation/time/DateFormats.h"
#include "sale/cart/VQItem.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

QJsonObject VQHangOrder::toJsonObject() const
{
    QJsonArray lines;
    for (const auto& item : items) {
        if (item)
            lines.append(item->toJsonObject());
    }
    return {{QStringLiteral("uid"), uid},
        {QStringLiteral("datetime"), datetime.isValid() ? QJsonValue(DateFormats::string(datetime)) : QJsonValue()},
        {QStringLiteral("markNO"), markNO}, {QStringLiteral("netAmount"), netAmount.stringValue()},
        {QStringLiteral("items"), lines}};
}

std::shared_ptr<VQHangOrder> VQHangOrder::fromJsonData(const QJsonObject& json)
{
    auto order = std::make_shared<VQHangOrder>();
    order->uid = json.value(QStringLiteral("uid")).toVariant().toString();
    order->markNO = json.value(QStringLiteral("markNO")).toString();
    order->tabletNO = json.value(QStringLiteral("tabletNO")).toString();
    order->netAmount = platform::Decimal::fromString(json.value(QStringLiteral("netAmount")).toVariant().toString());
    order->guiderUid = json.value(QStringLiteral("guiderUid")).toVariant().toLongLong();
    order->remarks = json.value(QStringLiteral("remarks")).toString();
    order->peoples = json.value(QStringLiteral("peoples")).toInt();
    return order;
}

std::shared_ptr<VQHangOrder> VQHangOrder::deepcopy() const
{
    auto copy = std::make_shared<VQHangOrder>(*this);
    copy->items.clear();
    for (const auto& item : items)
        copy->items.append(item ? item->copy() : nullptr);
    return copy;
}
