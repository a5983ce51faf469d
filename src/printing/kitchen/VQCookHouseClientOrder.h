#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class VQProductAttribute;

// One line of an order message for kitchen display clients.
class VQCookHouseClientItem : public VQObject {
public:
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }

    std::int64_t uid = 0;
    std::int64_t productUid = 0;
    std::int64_t orderUid = 0;
    QString name;
    platform::Decimal price;
    platform::Decimal qty;
    QString datetime;
    QString remarks; // left out when null
    QList<std::shared_ptr<VQProductAttribute>> sdkProductAttributes;
};

// The order message for kitchen display clients: one kitchen group's lines of
// an order or parked order. It holds no password: display clients get the
// account name only.
class VQCookHouseClientOrder : public VQObject {
public:
    // The message; an empty object when there is no account.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }

    QString account;
    QString cashierName;
    std::int64_t uid = 0;
    QString numberName;
    std::int64_t orderState = 0;
    QString orderType;
    std::int32_t mealnotice = 0;
    QString datetime;
    std::int64_t markNo = 0;
    QList<std::shared_ptr<VQCookHouseClientItem>> productItems;
    QString orderSn;
    QString webOrderNo;
    std::int64_t orderID = 0;
    QString remarks;
};
