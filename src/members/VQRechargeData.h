#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// One local record of money taken in or paid out besides the sales (a member
// recharge and the like), read by the shift handover.
class VQRechargeData : public VQObject {
public:
    QString uid;
    QString account;
    QString password; // for the cloud request only; never stored
    QString payMethod;
    QString customerUid;
    QString cashierUid;
    QDateTime datetime;
    QString rechargeMoney;
    QString giftMoney;
    QString guiderUid;
    QString chargeRuleUid;
    QString code;
    QString payMethodCode;
    std::int32_t rechargeType = 0;
    std::int32_t isRefundCard = 0;
    std::int32_t rechargeChannelCode = 4;
};
