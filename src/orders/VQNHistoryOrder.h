#pragma once

#include "foundation/json/JsonHelpers.h"
#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// A sale ticket kept on the cloud, as the member history answers list it.
// Amounts are read through the text of their numbers, never through a
// double, so that 12.5 stays exactly 12.5.
struct VQNHistoryOrder {
    std::int64_t uid = 0;
    std::int64_t cashierUid = 0;
    std::int64_t customerUid = 0;
    QString datetime;
    QString sn;
    platform::Decimal discount;
    platform::Decimal totalAmount;
    platform::Decimal totalProfit;
    platform::Decimal rounding;
    bool locked = false;
    bool refund = false;
    bool reversed = false;

    static std::shared_ptr<VQNHistoryOrder> fromJson(const QJsonObject& json)
    {
        auto order = std::make_shared<VQNHistoryOrder>();
        order->uid = foundation::longLongValue(json.value(QStringLiteral("uid")));
        order->cashierUid = foundation::longLongValue(json.value(QStringLiteral("cashierUid")));
        order->customerUid = foundation::longLongValue(json.value(QStringLiteral("customerUid")));
        order->datetime = foundation::textValue(json.value(QStringLiteral("datetime")));
        order->sn = foundation::textValue(json.value(QStringLiteral("sn")));
        order->discount = foundation::decimalValue(json.value(QStringLiteral("discount")));
        order->totalAmount = foundation::decimalValue(json.value(QStringLiteral("totalAmount")));
        order->totalProfit = foundation::decimalValue(json.value(QStringLiteral("totalProfit")));
        order->rounding = foundation::decimalValue(json.value(QStringLiteral("rounding")));
        order->locked = foundation::boolValue(json.value(QStringLiteral("locked")));
        order->refund = foundation::boolValue(json.value(QStringLiteral("refund")));
        order->reversed = foundation::boolValue(json.value(QStringLiteral("reversed")));
        return order;
    }
};

// One line of a cloud ticket.
struct VQNHistoryItem {
    std::int64_t orderUid = 0;
    std::int64_t productUid = 0;
    std::int64_t promotionRuleUid = 0;
    QString name;
    bool isCustomerDiscount = false;
    platform::Decimal buyPrice;
    platform::Decimal customerDiscount;
    platform::Decimal customerPrice;
    platform::Decimal discount;
    platform::Decimal sellPrice;
    platform::Decimal totalAmount;
    platform::Decimal totalProfit;
    double quantity = 0;
    QList<std::int64_t> guiderUidList;
    QList<std::int64_t> saleGuiderUids; // "guiderUid" of each "saleGuiderList" entry
    QList<QJsonObject> ticketItemAttributes;

    static std::shared_ptr<VQNHistoryItem> fromJson(const QJsonObject& json)
    {
        auto item = std::make_shared<VQNHistoryItem>();
        item->orderUid = foundation::longLongValue(json.value(QStringLiteral("orderUid")));
        item->productUid = foundation::longLongValue(json.value(QStringLiteral("productUid")));
        item->promotionRuleUid = foundation::longLongValue(json.value(QStringLiteral("promotionRuleUid")));
        item->name = foundation::textValue(json.value(QStringLiteral("name")));
        item->isCustomerDiscount = foundation::boolValue(json.value(QStringLiteral("isCustomerDiscount")));
        item->buyPrice = foundation::decimalValue(json.value(QStringLiteral("buyPrice")));
        item->customerDiscount = foundation::decimalValue(json.value(QStringLiteral("customerDiscount")));
        item->customerPrice = foundation::decimalValue(json.value(QStringLiteral("customerPrice")));
        item->discount = foundation::decimalValue(json.value(QStringLiteral("discount")));
        item->sellPrice = foundation::decimalValue(json.value(QStringLiteral("sellPrice")));
        item->totalAmount = foundation::decimalValue(json.value(QStringLiteral("totalAmount")));
        item->totalProfit = foundation::decimalValue(json.value(QStringLiteral("totalProfit")));
        item->quantity = foundation::doubleValue(json.value(QStringLiteral("quantity")));
        for (const QJsonValue& uid : json.value(QStringLiteral("guiderUidList")).toArray())
            item->guiderUidList.append(foundation::longLongValue(uid));
        for (const QJsonValue& guider : json.value(QStringLiteral("saleGuiderList")).toArray()) {
            if (guider.isObject())
                item->saleGuiderUids.append(foundation::longLongValue(guider.toObject().value(QStringLiteral("guiderUid"))));
        }
        for (const QJsonValue& attribute : json.value(QStringLiteral("ticketItemAttributes")).toArray()) {
            if (attribute.isObject())
                item->ticketItemAttributes.append(attribute.toObject());
        }
        return item;
    }
};
