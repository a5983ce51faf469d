#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QString>

#include <cstdint>

// A member category as the cloud sends it.
class VQMemberCategory : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(platform::Decimal discount MEMBER discount)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(int isPoint MEMBER isPoint)
    Q_PROPERTY(int payUpgrade MEMBER payUpgrade)
    Q_PROPERTY(int discountType MEMBER discountType)
    Q_PROPERTY(bool checkStatus MEMBER checkStatus)
    Q_PROPERTY(platform::Decimal purchaseAmount MEMBER purchaseAmount)
public:
    std::int64_t uid = 0;
    QString name;
    platform::Decimal discount;
    int enable = 0;
    int isPoint = 0;
    int payUpgrade = 0;
    int discountType = 0;
    bool checkStatus = false;
    platform::Decimal purchaseAmount;
};
