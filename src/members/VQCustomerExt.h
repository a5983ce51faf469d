#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

// A member's extension data, mapped from the same member object.
class VQCustomerExt : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t customerUid MEMBER customerUid)
    Q_PROPERTY(int sex MEMBER sex)
    Q_PROPERTY(QString photoPath MEMBER photoPath)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString lunarBirthday MEMBER lunarBirthday)
    Q_PROPERTY(platform::Decimal totalPoint MEMBER totalPoint)
    Q_PROPERTY(platform::Decimal totalTicketAmount MEMBER totalTicketAmount)
    Q_PROPERTY(platform::Decimal totalRechargeAmount MEMBER totalRechargeAmount)
    Q_PROPERTY(int totalTicketNum MEMBER totalTicketNum)
    Q_PROPERTY(platform::Decimal creditLimit MEMBER creditLimit)
    Q_PROPERTY(int creditPeriod MEMBER creditPeriod)
    Q_PROPERTY(platform::Decimal amountInArrear MEMBER amountInArrear)
    Q_PROPERTY(QString attribute1 MEMBER attribute1)
    Q_PROPERTY(QString attribute2 MEMBER attribute2)
    Q_PROPERTY(QString attribute3 MEMBER attribute3)
    Q_PROPERTY(QString attribute4 MEMBER attribute4)
    Q_PROPERTY(QString attribute5 MEMBER attribute5)
public:
    std::int64_t customerUid = 0;
    int sex = 0;
    QString photoPath;
    QString nickName;
    QString lunarBirthday;
    platform::Decimal totalPoint;
    platform::Decimal totalTicketAmount;
    platform::Decimal totalRechargeAmount;
    int totalTicketNum = 0;
    platform::Decimal creditLimit;
    int creditPeriod = 0;
    platform::Decimal amountInArrear;
    QString attribute1;
    QString attribute2;
    QString attribute3;
    QString attribute4;
    QString attribute5;
};
