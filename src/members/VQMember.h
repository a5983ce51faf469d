#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// A member as the cloud sends it. Only the fields the cloud calls read are
// named here; the member object itself is kept whole for the member screens.
// Copies are independent.
class VQMember : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(platform::Decimal discount MEMBER discount)
    Q_PROPERTY(platform::Decimal money MEMBER money)
    Q_PROPERTY(platform::Decimal point MEMBER point)
public:
    std::int64_t uid = 0;
    QString number;
    QString name;
    QString tel;
    int enable = 0;
    platform::Decimal discount;
    platform::Decimal money;
    platform::Decimal point;
    // The member object as received.
    QJsonObject jsonData;

    // The member built from one member object of a cloud answer.
    static std::shared_ptr<VQMember> initWithJsonData(const QJsonObject& json);

    QJsonObject toJsonObject() const override { return jsonData; }
};
